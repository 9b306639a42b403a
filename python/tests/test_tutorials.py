"""The tutorials run, their numbers are the ufuncs', and their pages in the docs are theirs."""
import os
import pathlib
import re
import runpy
import sys
import types

import numpy as np
import pytest

import boilerfn as bf

SOURCE = pathlib.Path(os.environ.get("BOILERFN_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
TUTORIALS = SOURCE / "examples" / "tutorials"

pytest.importorskip("matplotlib")
pytest.importorskip("pandas")
COAL = [0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]


@pytest.fixture
def run(tmp_path, monkeypatch, capsys):
    """Runs a tutorial as a script in an empty working directory: its variables, what it
    printed and the files it wrote."""
    def running(name):
        monkeypatch.chdir(tmp_path)
        monkeypatch.setattr(sys, "argv", [f"{name}.py"])
        variables = runpy.run_path(str(TUTORIALS / f"{name}.py"), run_name="__main__")
        return variables, capsys.readouterr().out, sorted(p.name for p in tmp_path.iterdir())
    return running


def test_the_rankine_efficiency_is_that_of_the_ufuncs(run):
    variables, printed, written = run("rankine_cycle")
    # By hand: saturated condensate, an isentropic pump, the live steam, an expansion of
    # isentropic efficiency 0.85.
    t1 = bf.tSat(0.005)
    h1, s1 = bf.h1Sat(t1), bf.s1Sat(t1)
    h2 = bf.h_ps(13.5, s1)
    h3, s3 = bf.h_tp(540.0, 13.5), bf.s_tp(540.0, 13.5)
    h4 = h3 - 0.85 * (h3 - bf.h_ps(0.005, s3))
    efficiency = ((h3 - h4) - (h2 - h1)) / (h3 - h2)
    assert abs(variables["efficiency"] - efficiency) <= 1e-12 * efficiency
    assert variables["exhaust"].x == bf.x_ph(0.005, h4)
    assert f"efficiency    {efficiency:.17g}" in printed
    assert 0.36 < efficiency < 0.38
    assert written == ["rankine_hs.png", "rankine_ts.png"]


def test_the_boiler_efficiency_is_that_of_the_ufuncs(run):
    variables, printed, _ = run("boiler_heat_balance")
    # By hand: the air ratio at which VO2 / (VGas - VH2O) is 3.5 %, the losses of HGas and
    # HAir, of 5 % carbon in the residue and of 0.5 % radiation.
    def dry_o2(f):
        return bf.VO2(f, COAL) / (bf.VGas(f, COAL) - bf.VH2O(f, COAL))
    f = variables["f"]
    assert dry_o2(f) == pytest.approx(0.035, rel=1e-13)
    stack = (bf.HGas(140.0, f, COAL) - f * bf.V0Air(COAL) * bf.HAir(25.0)) / 22000.0
    unburnt = 0.20 * 0.05 / 0.95 * 33810.0 / 22000.0
    efficiency = 1.0 - (stack + unburnt + 0.005)
    assert variables["result"].efficiency == pytest.approx(efficiency, rel=1e-12)
    duty = 50.0 * (bf.h_tp(540.0, 13.5) - bf.h_tp(240.0, 15.0))
    assert variables["fuel_flow"] == pytest.approx(duty / (efficiency * 22000.0), rel=1e-12)
    assert variables["flame"] == bf.Tadiab(f, 22000.0 + f * bf.V0Air(COAL) * bf.HAir(300.0),
                                           COAL)
    assert f"efficiency          {variables['result'].efficiency:.17g}" in printed
    assert 0.90 < efficiency < 0.94


def test_the_evaporator_tube_is_the_ufuncs_along_its_length(run):
    variables, printed, written = run("evaporator_tube")
    profile, sweep = variables["profile"], variables["sweep"]
    p, h, x = profile["p [MPa]"].to_numpy(), profile["h [kJ/kg]"].to_numpy(), profile["x"]
    wet = x.notna().to_numpy()
    assert 0.1 < wet.mean() < 0.95  # subcooled at the inlet, boiling at the outlet
    assert np.array_equal(x[wet], bf.x_ph(p[wet], h[wet]))
    # The wet steps: the liquid's friction times Friedel's multiplier, the head of Thom's
    # void fraction, the saturated phases at the step's pressure.
    g = variables["flow"] / (variables["tubes"] * variables["area"])
    d, eps = variables["d"], variables["roughness"]
    t = bf.tSat(p[wet])
    liquid, vapour = 1.0 / bf.v1Sat(t), 1.0 / bf.v2Sat(t)
    friction = (bf.cFrict1(g, d, eps, p[wet]) * g**2 / (2.0 * liquid)
                * bf.MultiplierTP_Friedel(g, d, eps, x[wet], p[wet]))
    void = bf.voidFraction_Thom(x[wet], p[wet])
    assert np.allclose(profile["friction [Pa/m]"][wet], friction, rtol=1e-13, atol=0)
    assert np.allclose(profile["head [Pa/m]"][wet],
                       ((1.0 - void) * liquid + void * vapour) * 9.80665, rtol=1e-13, atol=0)
    # The pressure falls by the gradients over the steps.
    dz = variables["height"] / len(profile)
    gradients = profile["friction [Pa/m]"] + profile["head [Pa/m]"]
    assert np.allclose(-np.diff(p) * 1e6, gradients[:-1] * dz, rtol=1e-8)
    assert variables["drop"] * 1e6 == pytest.approx(gradients.sum() * dz, rel=1e-9)
    # The sweep: TwoPhaseDrop as the ufunc gives it, the drop growing with the flow.
    for _, row in sweep.iterrows():
        assert row["TwoPhaseDrop [Pa]"] == bf.TwoPhaseDrop(
            row["flow [kg/s]"], 15.0, 1500.0, 100, d, 25.0, 25.0, 0.0, 50000.0)
    assert np.all(np.diff(sweep["drop [Pa]"]) > 0) and np.all(np.diff(sweep["outlet x"]) < 0)
    assert f"TwoPhaseDrop {variables['panel']:.17g} Pa" in printed
    assert written == ["evaporator_tube.png"]


def test_the_tutorials_pages_in_the_docs_are_made_from_them(tmp_path):
    render = types.SimpleNamespace(**runpy.run_path(str(TUTORIALS / "render.py")))
    def words(page):  # the columns of a table may be padded otherwise by another pandas
        return re.sub(r"[ \t]+", " ", page)

    for name in render.TUTORIALS:
        page = render.render(name, tmp_path)
        committed = (SOURCE / "docs" / "tutorials" / f"{name}.md").read_text()
        assert words(page) == words(committed), (
            f"docs/tutorials/{name}.md differs from the tutorial: run "
            "examples/tutorials/render.py")
        for chart in (tmp_path.glob("*.png")):
            assert (SOURCE / "docs" / "tutorials" / chart.name).exists()
