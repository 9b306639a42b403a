"""The documentation in the package, from the catalogue: help() and catalogue()."""
import pydoc
import re
import warnings

import numpy as np
import pytest

import boilerfn
import boilerfn.if97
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


def composition_lengths_told(doc, name):
    """What the docstring tells of each length n of the composition argument `name`: the
    lengths 1 to 33 by outcome ("value", "nan", "error", "first k columns")."""
    paragraph = doc.split(f"\n{name} : array_like, shape (..., n)\n    ")[1].split("\n")[0]
    told = {}
    admitted = re.search(r"of n = ([\d or]+) components", paragraph).group(1).split(" or ")
    for n in map(int, admitted):
        told[n] = "value"
    if "n = 1, a worksheet's column, gives NaN" in paragraph:
        told[1] = "nan"
    for lo, hi in re.findall(r"n = (\d+) to (\d+) is a ValueError", paragraph):
        told.update(dict.fromkeys(range(int(lo), int(hi) + 1), "error"))
    for lo, hi, k in re.findall(r"n = (\d+) to (\d+) gives the value of the first (\d+) "
                                r"columns, as in the host, and a CompositionWarning", paragraph):
        told.update(dict.fromkeys(range(int(lo), int(hi) + 1), f"first {k} columns"))
    for above in re.findall(r"n > (\d+) is a ValueError", paragraph):
        told.update(dict.fromkeys(range(int(above) + 1, 34), "error"))
    if "another n is a ValueError" in paragraph:
        told = {n: told.get(n, "error") for n in range(1, 34)}
    return told


@pytest.mark.parametrize("edition, module", [("current", boilerfn), ("legacy", boilerfn.legacy),
                                             ("if97", boilerfn.if97)])
def test_help_tells_what_every_length_of_a_composition_gives(edition, module):
    for row in boilerfn.catalogue(edition):
        index = row["composition_index"]
        if index < 0:
            continue
        function = getattr(module, row["name"])
        doc = function.__doc__
        told = composition_lengths_told(doc, row["parameters"][index]["name"])
        assert sorted(told) == list(range(1, 34)), row["name"]  # every length told
        arguments = list(eval(row["example"], {row["name"]: lambda *a: a}))
        example = np.asarray(arguments[index], dtype=float)

        def call(n):
            arguments[index] = np.resize(example, n)
            return function(*arguments)

        for n, outcome in told.items():
            with warnings.catch_warnings():
                warnings.simplefilter("error", boilerfn.CompositionWarning)
                if outcome == "error":
                    with pytest.raises(ValueError, match="components has no formula"):
                        call(n)
                elif outcome == "nan":
                    assert np.isnan(call(n)).all(), (row["name"], n)
                elif outcome == "value":
                    call(n)
                else:  # the value of the first k columns, and a warning
                    k = int(outcome.split()[1])
                    with pytest.warns(boilerfn.CompositionWarning,
                                      match=f"reads the first {k} and ignores"):
                        longer = call(n)
                    np.testing.assert_array_equal(longer, call(k))
        # Where a length is refused, the host's text of where there is no value is qualified.
        if "error" in told.values() and "Outside its domain" in doc:
            assert "Outside its domain (of the compositions of a length admitted above)" in doc
