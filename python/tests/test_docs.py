"""The documentation in the package, from the catalogue: help() and catalogue()."""
import pydoc

import numpy as np

import boilerfn
import boilerfn.legacy


def calculator_digits(value):
    """A value as the calculator prints it at 10 significant digits."""
    if np.ndim(value):
        return "[" + ", ".join(calculator_digits(v) for v in value) + "]"
    return f"{value:.10g}"


def test_help_shows_units_ranges_result_and_registered_description():
    text = pydoc.render_doc(boilerfn.h_tp, renderer=pydoc.plaintext)
    for part in ["Specific enthalpy", "t : array_like", "°C", "0.01 … 800", "p : array_like",
                 "MPa", "0.0006112 … 100", "kJ/kg", "Outside its domain",
                 '"entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]"']:
        assert part in text, part
    fuel = pydoc.render_doc(boilerfn.legacy.V0Air, renderer=pydoc.plaintext)
    assert "percent" in fuel and "n = 8 or 11 " in fuel


def test_help_names_what_the_function_follows():
    for module, edition in ((boilerfn, "current"), (boilerfn.legacy, "legacy")):
        for row in boilerfn.catalogue(edition):
            doc = getattr(module, row["name"]).__doc__
            reference = row["reference"][0].upper() + row["reference"][1:]
            assert f"\nReferences\n----------\n{reference}.\n" in doc, row["name"]
    assert "IFC-67" in boilerfn.catalogue("current")[0]["reference"]
    assert "Colebrook" in boilerfn.DragColebrook.__doc__


def test_every_documented_example_gives_its_documented_value():
    for row in boilerfn.catalogue("current"):
        value = eval(row["example"], vars(boilerfn))
        assert calculator_digits(value) == row["example_value"], row["name"]


def test_the_catalogue_holds_every_edition_in_catalogue_order():
    rows = boilerfn.catalogue()
    editions = [r["edition"] for r in rows]
    assert (editions.count("current"), editions.count("legacy"), editions.count("if97")) == (
        108, 104, 108)
    assert editions == sorted(editions, key=["current", "legacy", "if97"].index)
    current = {r["name"]: r for r in boilerfn.catalogue("current")}
    legacy = {r["name"]: r for r in boilerfn.catalogue("legacy")}
    if97 = {r["name"]: r for r in boilerfn.catalogue("if97")}
    assert list(current)[:3] == ["pSat", "tSat", "h1Sat"] and "VSO2" not in legacy
    # The IF97 edition registers the current catalogue; its references name IAPWS-IF97.
    assert [(r["description"], r["registered_parameters"]) for r in if97.values()] == [
        (r["description"], r["registered_parameters"]) for r in current.values()]
    assert "IAPWS-IF97" in if97["h_tp"]["reference"] and "IF97" not in current["h_tp"]["reference"]
    assert "IAPWS R12-08" in if97["Visc"]["reference"]
    assert current["rCO2"]["description"] != legacy["rCO2"]["description"]
    t, p = current["h_tp"]["parameters"]
    assert (t["name"], t["unit"], t["range"], t["code"]) == ("t", "°C", (0.01, 800.0), 3)
    assert current["VspC"]["result_columns"] == 4 and current["h_tp"]["result_columns"] == 0
    assert all(r["field"] and r["summary"] for r in rows)
