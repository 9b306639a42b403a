"""States of water and steam: every property the user function of that property, bit for bit."""
import numpy as np
import pytest

import boilerfn
import boilerfn.legacy
from boilerfn import State, saturation
from boilerfn._editions import edition_of

from conftest import bits

N = 100_000
rng = np.random.default_rng(20240611)


def log_uniform(lo, hi, n=N):
    return np.exp(rng.uniform(np.log(lo), np.log(hi), n))


def where(function, mask, *args):
    """function(*args) where mask, NaN elsewhere."""
    out = np.full(np.broadcast(*args).shape, np.nan)
    function(*args, out=out, where=mask)
    return out


def wet(x):
    return np.where((x >= 0) & (x <= 1), x, np.nan)


def one_phase(f, t, p, x):
    """cp, μ and λ of a state by its (t, p) functions where it is not wet; wet, the
    saturated viscosities at t mixed by x."""
    keep = np.isnan(x) & np.isfinite(t) & np.isfinite(p)
    mixed = (1 - x) * f.Visc1Sat(t) + x * f.Visc2Sat(t)
    return {"cp": where(f.Cp, keep, t, p), "conductivity": where(f.Lambda, keep, t, p),
            "viscosity": np.where(keep, where(f.Visc, keep, t, p), mixed)}


def mixed(f, t, x):
    """The saturated states at t mixed by x, and cp and λ on the saturation line."""
    props = {}
    for name, (a, b) in {"h": (f.h1Sat, f.h2Sat), "s": (f.s1Sat, f.s2Sat),
                         "v": (f.v1Sat, f.v2Sat)}.items():
        props[name] = a(t) + x * (b(t) - a(t))
    props["viscosity"] = (1 - x) * f.Visc1Sat(t) + x * f.Visc2Sat(t)
    props["cp"] = np.where(x == 0, where(f.Cp1Sat, x == 0, t), where(f.Cp2Sat, x == 1, t))
    props["conductivity"] = np.where(x == 0, where(f.Lambda1Sat, x == 0, t),
                                     where(f.Lambda2Sat, x == 1, t))
    return props


def by_tp(f, t, p):
    return {"h": f.h_tp(t, p), "s": f.s_tp(t, p), "v": f.v_tp(t, p), "cp": f.Cp(t, p),
            "viscosity": f.Visc(t, p), "conductivity": f.Lambda(t, p), "x": t * np.nan}


def by_ph(f, p, h):
    t, x = f.t_ph(p, h), wet(f.x_ph(p, h))
    return {"t": t, "s": f.s_ph(p, h), "v": f.v_ph(p, h), "x": x, **one_phase(f, t, p, x),
            "viscosity": f.Visc_ph(p, h)}


def by_ps(f, p, s):
    t, x = f.t_ps(p, s), wet(f.x_ps(p, s))
    return {"t": t, "h": f.h_ps(p, s), "v": f.v_ps(p, s), "x": x, **one_phase(f, t, p, x)}


def by_tv(f, t, v):
    p, h = f.p_tv(t, v), f.h_tv(t, v)
    x = wet(f.x_ph(p, h))
    return {"p": p, "h": h, "s": f.s_tv(t, v), "x": x, **one_phase(f, t, p, x)}


def by_px(f, p, x):
    t = f.tSat(p)
    return {"t": t, **mixed(f, t, x)}


def by_tx(f, t, x):
    return {"p": f.pSat(t), **mixed(f, t, x)}


# Each pair: random states over the host's range and somewhat beyond, and the user
# functions of its properties.
PAIRS = {
    ("t", "p"): (lambda: (rng.uniform(0.0, 810.0, N), log_uniform(0.0005, 110.0)), by_tp),
    ("p", "h"): (lambda: (log_uniform(0.0005, 110.0), rng.uniform(-50.0, 4300.0, N)), by_ph),
    ("p", "s"): (lambda: (log_uniform(0.0005, 110.0), rng.uniform(-0.2, 12.0, N)), by_ps),
    # (t, v) with some wet states just above 0.01 °C, whose saturation pressure lies below
    # the pressures x_ph and Visc admit.
    ("t", "v"): (lambda: (np.where(rng.random(N) < 0.01, rng.uniform(0.01, 0.012, N),
                                   rng.uniform(0.0, 810.0, N)), log_uniform(0.0009, 300.0)),
                 by_tv),
    ("p", "x"): (lambda: (log_uniform(0.0005, 23.0), rng.choice(
        np.r_[rng.uniform(-0.1, 1.1, 50), 0.0, 1.0], N)), by_px),
    ("t", "x"): (lambda: (rng.uniform(0.0, 375.0, N), rng.choice(
        np.r_[rng.uniform(-0.1, 1.1, 50), 0.0, 1.0], N)), by_tx),
}


def same(a, b):
    a, b = np.asarray(a, dtype=float), np.asarray(b, dtype=float)
    nan = np.isnan(a)
    return np.array_equal(nan, np.isnan(b)) and np.array_equal(bits(a[~nan]), bits(b[~nan]))


@pytest.fixture(params=["solved once", "by the ufuncs"])
def solving(request, monkeypatch):
    """States solved once by the edition's state ufuncs, or property by property by the
    user functions (as for an edition without them)."""
    if request.param == "by the ufuncs":
        for module in (boilerfn, boilerfn.legacy):
            monkeypatch.setattr(edition_of(module), "states", {})
    return request.param


@pytest.mark.parametrize("pair", list(PAIRS), ids="".join)
@pytest.mark.parametrize("edition", [boilerfn, boilerfn.legacy], ids=["current", "legacy"])
def test_every_property_is_its_user_function_bit_for_bit(pair, edition, solving):
    draw, reference = PAIRS[pair]
    a, b = draw()
    if "x" in pair:  # the state takes no dryness outside 0 … 1: nor does its reference
        b_ref = wet(b)
    else:
        b_ref = b
    with boilerfn.errstate(range="ignore"):
        state = State(**{pair[0]: a, pair[1]: b}, edition=edition)
        expected = reference(edition, a, b_ref)
        for name, value in expected.items():
            assert same(getattr(state, name), value), name
        v = expected.get("v", b)
        assert same(state.rho, 1.0 / v)
    defined = np.isfinite(state.h)
    assert defined.mean() > 0.5  # the draw covers the formulation, not its outside


def test_a_state_of_a_scalar_pair_gives_floats_and_arrays_broadcast():
    live = State(t=540, p=13.5)
    assert live.h == boilerfn.h_tp(540, 13.5) and isinstance(live.h, float)
    assert live.phase == "superheated steam" and live.shape == ()
    grid = State(t=np.linspace(300, 600, 4)[:, None], p=[1.0, 10.0, 25.0])
    assert grid.shape == (4, 3) and grid.h.shape == (4, 3) and grid.phase.shape == (4, 3)
    assert grid[1, 2].h == boilerfn.h_tp(400.0, 25.0)
    assert len(grid) == 4


@pytest.mark.parametrize("given, phase", [
    ({"t": 100, "p": 1.0}, "compressed liquid"),
    ({"t": 300, "p": 1.0}, "superheated steam"),
    ({"t": 400, "p": 25.0}, "supercritical fluid"),
    ({"t": 300, "p": 25.0}, "compressed liquid"),
    ({"t": 500, "p": 10.0}, "superheated steam"),
    ({"p": 1.0, "h": 2000.0}, "wet steam"),
    ({"p": 10.0, "h": 1000.0}, "compressed liquid"),
    ({"p": 13.5, "h": 3438.0}, "superheated steam"),
    ({"p": 25.0, "h": 1000.0}, "compressed liquid"),
    ({"p": 25.0, "h": 3000.0}, "supercritical fluid"),
    ({"p": 1.0, "s": 4.0}, "wet steam"),
    ({"t": 100, "v": 1.0}, "wet steam"),
    ({"t": 300, "v": 0.05}, "superheated steam"),
    ({"t": 100, "v": 0.00104}, "compressed liquid"),
    ({"p": 14.2, "x": 0.0}, "saturated liquid"),
    ({"p": 14.2, "x": 1.0}, "saturated steam"),
    ({"t": 100, "x": 0.3}, "wet steam"),
    ({"t": 100, "x": 1.3}, "no state"),
    ({"p": 10.0, "h": -100.0}, "no state"),
])
def test_the_phase_is_named(given, phase):
    with boilerfn.errstate(range="ignore"):
        state = State(**given)
    assert state.phase == phase
    if phase not in ("wet steam", "saturated liquid", "saturated steam"):
        assert np.isnan(state.x)
    else:
        assert 0.0 <= state.x <= 1.0


@pytest.mark.parametrize("given, regions", [
    ({"t": 100, "p": 1.0}, {1}), ({"t": 540, "p": 13.5}, {21, 22, 23}),
    ({"t": 600, "p": 10.0}, {4}), ({"p": 1.0, "h": 2000.0}, {7}), ({"p": 15.0, "s": 4.0}, {6}),
    ({"p": 10.0, "h": 1000.0}, {11}), ({"t": 360, "v": 0.5750920366 * 0.00317}, {3}),
    ({"p": 15.0, "x": 0.5}, {6}), ({"p": 10.0, "h": -100.0}, {0}), ({"p": 150.0, "h": 3000.0}, {0}),
])
def test_the_region_is_the_cores_classification_of_the_state(given, regions):
    with boilerfn.errstate(range="ignore"):
        assert State(**given).region in regions
    many = State(p=[1.0, 10.0], h=[2000.0, 1000.0])
    assert list(many.region) == [7, 11]


def test_saturation_by_pressure_is_not_water_at_that_temperature():
    drum = saturation(p=14.0)
    t = boilerfn.tSat(14.0)
    assert drum.t == t and drum.p == 14.0
    assert drum.liquid.h == boilerfn.h1Sat(t) != boilerfn.h1Sat(14.0)
    assert drum.vapour.s == boilerfn.s2Sat(t)
    assert drum.latent_heat == boilerfn.h2Sat(t) - boilerfn.h1Sat(t)
    assert drum.liquid.cp == boilerfn.Cp1Sat(t) and drum.vapour.conductivity == \
        boilerfn.Lambda2Sat(t)
    by_t = saturation(t=[100.0, 200.0])
    assert np.array_equal(by_t.p, boilerfn.pSat([100.0, 200.0]))
    assert State(p=14.0, x=0).h == drum.liquid.h
    with pytest.raises(TypeError):
        saturation(p=1.0, t=100.0)


def test_a_pair_outside_the_usual_ones_is_refused():
    for given in ({"t": 1, "h": 2}, {"p": 1}, {"t": 1, "p": 2, "h": 3}, {}):
        with pytest.raises(TypeError, match=r"one of the pairs \(t, p\), \(p, h\)"):
            State(**given)


def test_the_defining_function_warns_once_and_the_properties_follow_quietly():
    with pytest.warns(boilerfn.RangeWarning) as caught:
        state = State(p=150.0, h=3000.0)
        values = state.as_dict()
    assert len(caught) == 1 and "t_ph" in str(caught[0].message)
    assert np.isnan(values["t"]) and values["phase"] == "no state"
    with boilerfn.errstate(range="raise"), pytest.raises(boilerfn.RangeError):
        State(t=900, p=1)


def test_repr_and_html_show_the_state_with_units():
    text = repr(State(p=1.0, h=2000.0))
    assert text.startswith("State(p=1 MPa, h=2000 kJ/kg): wet steam")
    assert "t            = 179.8808204 °C" in text and "x            = 0.6142884297" in text
    html = State(t=540, p=13.5)._repr_html_()
    assert "<table>" in html and "3437.999288" in html and "kJ/kg" in html
    many = repr(State(p=[1.0, 10.0], h=2000.0))
    assert many.startswith("State(p, h; shape (2,)): wet steam 2")
    assert "<table>" in saturation(p=1.0)._repr_html_()
    assert "liquid" in repr(saturation(p=1.0))


def test_a_state_keeps_its_own_arguments_and_gives_its_properties_read_only():
    t = np.array([300.0, 540.0])
    state = State(t=t, p=13.5)
    t += 100.0  # the caller's array, changed afterwards
    assert np.array_equal(state.t, [300.0, 540.0])
    assert np.array_equal(bits(state.h), bits(boilerfn.h_tp([300.0, 540.0], 13.5)))
    p = np.array([1.0, 2.0])
    wet = State(p=p, x=0.5)  # its properties computed when first read, after the change
    p[:] = 10.0
    assert np.array_equal(bits(wet.t), bits(boilerfn.tSat([1.0, 2.0])))
    for name in ("t", "h", "x"):
        with pytest.raises(ValueError, match="read-only"):
            getattr(wet, name)[0] = 0.0


@pytest.mark.parametrize("edition", ["current", "legacy"])
def test_a_state_pickles_and_copies_with_its_edition(edition):
    import copy
    import pickle
    state = State(p=[1.0, 10.0], h=2000.0, edition=edition)
    for twin in (pickle.loads(pickle.dumps(state)), copy.deepcopy(state)):
        assert twin.edition is edition_of(edition)
        assert np.array_equal(twin.t, state.t) and list(twin.phase) == list(state.phase)


def test_to_frame_has_a_row_per_state_and_columns_with_units():
    pd = pytest.importorskip("pandas")
    frame = State(t=[100.0, 500.0], p=10.0).to_frame()
    assert isinstance(frame, pd.DataFrame) and len(frame) == 2
    assert list(frame["phase"]) == ["compressed liquid", "superheated steam"]
    assert frame["h [kJ/kg]"][1] == boilerfn.h_tp(500.0, 10.0)


def test_states_solved_in_threads_are_the_serial_states():
    from concurrent.futures import ThreadPoolExecutor
    p, h = log_uniform(0.001, 90.0, 40_000), rng.uniform(0.0, 4000.0, 40_000)
    with boilerfn.errstate(range="ignore"):
        serial = State(p=p, h=h)
        with ThreadPoolExecutor(4) as pool:
            parts = list(pool.map(lambda k: State(p=p[k::4], h=h[k::4]), range(4)))
    for k, part in enumerate(parts):
        for name in ("t", "s", "v", "x", "cp", "viscosity", "conductivity"):
            assert same(getattr(part, name), getattr(serial, name)[k::4]), name
