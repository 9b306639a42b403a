"""Named fuels: by label in any order, in each edition's layout and units, sums checked."""
import warnings

import numpy as np
import pytest

import boilerfn
import boilerfn.legacy
from boilerfn import Biomass, Coal, CompositionWarning, FuelGas

COAL = [0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]
COAL_PERCENT = [10, 20, 56, 4, 8, 1, 1, 0.9]
GAS = [0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0]
WOOD = [0.20, 0.01, 0.50, 0.06, 0.44, 0.82]

COAL_LABELS = dict(zip("WACHOSNa", COAL))
GAS_LABELS = {"CH4": 0.95, "C2H6": 0.02, "C3H8": 0.01, "N2": 0.015, "CO2": 0.005}
WOOD_LABELS = dict(zip("WACHOV", WOOD))


def coal_in_any_order(values=COAL, percent=False):
    """The same coal by keyword, dict, reversed Series, DataFrame and long names."""
    pd = pytest.importorskip("pandas")
    labels = dict(zip("WACHOSNa", values))
    reverse = dict(reversed(list(labels.items())))
    long = dict(zip(["moisture", "Ash", "carbon", "hydrogen", "oxygen", "sulfur", "nitrogen",
                     "a"], values))
    return [Coal(**labels, percent=percent), Coal(reverse, percent=percent),
            Coal(pd.Series(reverse), percent=percent),
            Coal(pd.DataFrame([reverse]), percent=percent)[0], Coal(long, percent=percent)]


# Functions of each kind of composition and their worksheet arguments after the fuel.
FUEL_VECTOR = [("V0Air", ()), ("VO2", (1.2,)), ("VN2", (1.2,)), ("VCO2", (1.2,)),
               ("VH2O", (1.2,)), ("VGas", (1.2,)), ("rCO2", (1.2,)), ("rH2O", (1.2,)),
               ("CAsh", (1.2,)), ("CpGas", (1000.0, 1.2)), ("HGas", (1000.0, 1.2)),
               ("Tadiab", (1.2, 25000.0)), ("EmisGas", (1100.0, 1.2, 5.0)),
               ("kLUVO", (150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20))]
COAL_ROW = [("V0AirC", ()), ("VspC", (1.2,)), ("VtspC", (1.2,)), ("CpspC", (1000.0, 1.2)),
            ("HspC", (1000.0, 1.2))]


def call(module, name, fuel, scalars):
    """A function as the worksheet calls it, the fuel where its catalogue puts it."""
    edition = "legacy" if module is boilerfn.legacy else "current"
    row = next(r for r in boilerfn.catalogue(edition) if r["name"] == name)
    arguments = list(scalars)
    arguments.insert(row["composition_index"], fuel)
    return getattr(module, name)(*arguments)


@pytest.mark.parametrize("module, vector", [(boilerfn, COAL), (boilerfn.legacy, COAL_PERCENT)],
                         ids=["current", "legacy"])
def test_a_coal_by_label_in_any_order_gives_the_worksheets_values(module, vector):
    """Bit for bit where the coal is given as the function takes it (fractions to the
    current edition, percent to the legacy fuel vector); to the last bits otherwise."""
    for basis, percent in ((COAL, False), (COAL_PERCENT, True)):
        exact = (vector is COAL) != percent
        for coal in coal_in_any_order(basis, percent):
            for name, scalars in FUEL_VECTOR:
                got, want = call(module, name, coal, scalars), call(module, name, vector,
                                                                     scalars)
                assert np.array_equal(got, want) if exact else np.allclose(
                    got, want, rtol=1e-14, atol=0), name
            for name, scalars in COAL_ROW:  # the coal rows take fractions in both editions
                got, want = call(module, name, coal, scalars), call(module, name, COAL,
                                                                    scalars)
                assert np.array_equal(got, want) if not percent else np.allclose(
                    got, want, rtol=1e-14, atol=0), name


def test_a_fuel_gas_and_a_biomass_by_label():
    gas = FuelGas({k.lower(): v for k, v in GAS_LABELS.items()})
    assert boilerfn.VGas(1.2, gas) == boilerfn.VGas(1.2, GAS)
    assert boilerfn.legacy.VGas(1.2, gas) == boilerfn.legacy.VGas(1.2, np.multiply(GAS, 100))
    assert np.array_equal(boilerfn.VspG(gas, 1.2), boilerfn.VspG(GAS, 1.2))
    wet = FuelGas(**{**GAS_LABELS, "CH4": 0.94}, H2O=0.01)
    assert boilerfn.VH2O(1.2, wet) == boilerfn.VH2O(1.2, [0, 0.94] + GAS[2:] + [0.01])
    with pytest.raises(ValueError, match="without H2O"):
        boilerfn.VspG(wet, 1.2)
    with pytest.raises(ValueError, match="legacy edition's fuel vector takes no H2O"):
        boilerfn.legacy.VGas(1.2, wet)
    wood = Biomass(dict(reversed(list(WOOD_LABELS.items()))))
    for name, scalars in [("XBspec", ()), ("V0AirB", ()), ("VspB", (1.0, 1.2)),
                          ("QwB", (0.5, 1.2)), ("CpspB", (100.0, 0.5, 1.2))]:
        for module in (boilerfn, boilerfn.legacy):
            assert np.array_equal(call(module, name, wood, scalars),
                                  call(module, name, WOOD, scalars)), name


def test_a_batch_from_keyword_arrays_or_a_dataframe_gives_one_result_per_fuel():
    pd = pytest.importorskip("pandas")
    wetter = np.array(COAL)
    wetter[[0, 2]] = [0.20, 0.46]
    rows = np.array([COAL, wetter])
    frame = pd.DataFrame(rows[:, ::-1], columns=list("aNSOHCAW"))
    for coal in (Coal(frame), Coal(**{c: rows[:, k] for k, c in enumerate("WACHOSNa")}),
                 Coal.from_row(rows)):
        assert coal.shape == (2,)
        assert np.array_equal(boilerfn.VGas([[1.1], [1.3]], coal), boilerfn.VGas(
            [[1.1], [1.3]], rows))
        percent = rows * np.r_[np.full(7, 100.0), 1.0]
        assert np.array_equal(boilerfn.legacy.V0Air(coal), boilerfn.legacy.V0Air(percent))
    assert list(Coal(frame).to_frame().columns) == list("WACHOSNa")


def test_the_wrong_kind_of_fuel_and_unlabelled_rows_are_refused():
    coal, wood = Coal(**COAL_LABELS), Biomass(**WOOD_LABELS)
    with pytest.raises(TypeError, match="V0AirG takes a fuel gas, not a Coal"):
        boilerfn.V0AirG(coal)
    with pytest.raises(TypeError, match="V0Air takes a fuel vector"):
        boilerfn.V0Air(wood)
    with pytest.raises(TypeError, match="by label"):
        Coal(COAL)
    with pytest.raises(ValueError, match="no component is labelled 'Q'"):
        Coal(**COAL_LABELS, Q=0.1)
    with pytest.raises(TypeError, match="needs a"):
        Coal(W=0.1, A=0.2, C=0.7)


@pytest.mark.parametrize("make, message", [
    (lambda: Coal(**dict(zip("WACHOSNa", COAL_PERCENT))),
     "= 100: percent\\? the current edition takes fractions \\(the legacy edition takes "
     "percent\\)"),
    (lambda: FuelGas(CH4=95, C2H6=2, C3H8=1, N2=1.5, CO2=0.5), "percent\\?"),
    (lambda: Coal(**{**COAL_LABELS, "W": 0.0}), "= 0.9, not 1 within 0.01"),
    (lambda: Biomass(**{**WOOD_LABELS, "O": 0.3}), "C \\+ H \\+ O = 0.86"),
    (lambda: Coal(**{**dict(zip("WACHOSNa", COAL_PERCENT)), "N": 5}, percent=True),
     "= 104, not 100 within 0.01 × 100"),
])
def test_a_composition_that_does_not_sum_to_one_warns(make, message):
    with pytest.warns(CompositionWarning, match=message):
        make()


def test_a_composition_within_the_tolerance_or_in_percent_when_said_does_not_warn():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        Coal(**{**COAL_LABELS, "N": 0.015})  # sums to 1.005
        coal = Coal(**dict(zip("WACHOSNa", COAL_PERCENT)), percent=True)
        assert np.array_equal(np.asarray(coal), COAL)  # 56 / 100 is the double nearest 0.56
        Biomass(**WOOD_LABELS)
        FuelGas(**GAS_LABELS)


def test_reading_a_fuel_by_symbol_name_and_index():
    pd = pytest.importorskip("pandas")
    coal = Coal(**COAL_LABELS)
    assert coal.C == 0.56 and coal["carbon"] == 0.56 and coal["a"] == 0.9 and coal.A == 0.2
    assert coal.to_series()["S"] == 0.01
    assert repr(coal) == "Coal(W=0.1, A=0.2, C=0.56, H=0.04, O=0.08, S=0.01, N=0.01, a=0.9)"
    assert repr(FuelGas(CH4=0.9, N2=0.1)) == "FuelGas(CH4=0.9, N2=0.1)"
    assert isinstance(np.add(coal, 0.0), np.ndarray)  # NumPy's own ufuncs see the row
    assert np.array_equal(pd.Series(coal.as_dict()), coal.to_series())


def test_an_array_made_from_a_fuel_is_its_own_or_read_only():
    coal = Coal(**COAL_LABELS)
    row = np.array(coal)   # NumPy 2 hands __array__ copy=True and keeps what it returns
    row[2] = 0.0
    assert coal.C == 0.56 and boilerfn.V0AirC(coal) == boilerfn.V0AirC(COAL)
    for view in (np.asarray(coal), coal.values):  # the fuel's own, read-only
        with pytest.raises(ValueError, match="read-only"):
            view[2] = 0.0
