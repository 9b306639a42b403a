"""The user functions as NumPy ufuncs: names, shapes, out= and where=, argument errors."""
import numpy as np
import pytest

import boilerfn
import boilerfn.legacy

from conftest import bits

COAL = [0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]
GAS = [0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0]
WOOD = [0.20, 0.01, 0.50, 0.06, 0.44, 0.82]


def test_every_catalogue_function_is_a_ufunc_of_its_arity():
    for module, edition, count in ((boilerfn, "current", 108), (boilerfn.legacy, "legacy", 104)):
        rows = boilerfn.catalogue(edition)
        assert len(rows) == count
        for row in rows:
            ufunc = getattr(module, row["name"])
            assert isinstance(ufunc, np.ufunc), row["name"]
            assert (ufunc.nin, ufunc.nout) == (len(row["parameters"]), 1), row["name"]
    assert not hasattr(boilerfn.legacy, "VSO2") and hasattr(boilerfn, "VSO2")


def test_broadcasting_gives_the_elementwise_values():
    t = np.linspace(300.0, 600.0, 7)[:, None]
    p = np.array([1.0, 13.5, 25.0])
    got = boilerfn.h_tp(t, p)
    assert got.shape == (7, 3)
    one_by_one = [[boilerfn.h_tp(float(ti), float(pj)) for pj in p] for ti in t[:, 0]]
    assert np.array_equal(bits(got), bits(one_by_one))
    assert isinstance(boilerfn.h_tp(540, 13.5), float)
    assert boilerfn.h_tp(540, 13.5) == boilerfn.h_tp(np.float32(540), 13.5) == boilerfn.h_tp(
        np.int64(540), 13.5)


def test_out_and_where():
    t = np.array([100.0, 200.0, 300.0, 400.0])
    out = np.full(4, -1.0)
    result = boilerfn.h_tp(t, 10.0, out=out, where=[True, False, True, False])
    assert result is out
    assert out[1] == out[3] == -1.0
    assert out[0] == boilerfn.h_tp(100.0, 10.0) and out[2] == boilerfn.h_tp(300.0, 10.0)
    # A strided, non-contiguous output of a generalized ufunc.
    rows = np.zeros((3, 8))
    boilerfn.VspC(COAL, [1.0, 1.2, 1.4], out=rows[:, ::2])
    assert np.array_equal(rows[:, ::2], boilerfn.VspC(COAL, [1.0, 1.2, 1.4]))


def test_compositions_as_rows_broadcast_against_scalars():
    fuels = np.array([COAL, COAL[:7] + [0.5]])
    f = np.array([[1.1], [1.2], [1.3]])
    got = boilerfn.VO2(f, fuels)
    assert got.shape == (3, 2)
    assert got[1, 0] == boilerfn.VO2(1.2, COAL)
    assert boilerfn.VGas(1.2, GAS) == boilerfn.VGas(1.2, np.array(GAS))
    rows = boilerfn.VspB(np.array([WOOD, WOOD]), 1.0, np.array([[1.2], [0.5]]))
    assert rows.shape == (2, 2, 7)
    assert np.array_equal(rows[1, 0], boilerfn.VspB(WOOD, 1.0, 0.5))
    assert boilerfn.XBspec(WOOD).shape == (5,)


# NumPy before 2.1 shows a generalized ufunc nothing of a call of no elements: it runs no
# loop, and no hook of the ufunc sees the core dimensions.
SEES_EMPTY_CALLS = np.lib.NumpyVersion(np.__version__) >= "2.1.0"


@pytest.mark.parametrize("batch", [
    (),
    (3,),
    pytest.param((0,), marks=pytest.mark.skipif(not SEES_EMPTY_CALLS, reason="NumPy < 2.1")),
])
@pytest.mark.parametrize("call, fuel", [
    (lambda fuel: boilerfn.V0Air(fuel), COAL[:7]),               # 7 components: no fuel kind
    (lambda fuel: boilerfn.V0Air(fuel), COAL + [0.0] * 6),       # 14: more than the model reads
    (lambda fuel: boilerfn.V0Air(fuel), []),                     # none
    (lambda fuel: boilerfn.legacy.VGas(1.2, fuel), GAS + [1.0]), # legacy: no gas with H2O
    (lambda fuel: boilerfn.VspC(fuel, 1.2), COAL[:7]),           # a short coal row
    (lambda fuel: boilerfn.VspB(fuel, 1.0, np.ones(fuel.shape[:-1])), WOOD[:5]),
])
def test_a_composition_of_a_shape_no_formula_takes_is_a_value_error(call, fuel, batch):
    # Whatever the number of compositions: a batch of none is refused as one of three is.
    with pytest.raises(ValueError, match=f"{len(fuel)} components has no formula"):
        call(np.broadcast_to(np.asarray(fuel, dtype=float), batch + (len(fuel),)))


def test_the_refusal_names_the_length_given():
    # A broadcast composition of 2**32 + 8 components takes no memory; it is not one of 8.
    with pytest.raises(ValueError, match=f"{2**32 + 8} components has no formula"):
        boilerfn.V0Air(np.broadcast_to(0.0, (2**32 + 8,)))


@pytest.mark.parametrize("call, row, length", [
    (boilerfn.VspC, COAL, 8),     # a worksheet's padding: the host reads the first 8 columns
    (boilerfn.XBspec, WOOD, 6),
    (boilerfn.V0AirG, GAS, 11),
])
def test_a_row_longer_than_its_function_reads_gives_the_hosts_value_and_a_warning(call, row,
                                                                                 length):
    args = (1.2,) if call is boilerfn.VspC else ()
    longer = np.array([row + [5.0, 0.0], row + [0.0, 7.0]])
    with pytest.warns(boilerfn.CompositionWarning,
                      match=f"{length + 2} columns; .* first {length} .* columns {length + 1} "
                            f"to {length + 2}") as caught:
        got = call(longer, *args)
    assert len(caught) == 1
    assert np.array_equal(bits(got), bits(call(np.array([row, row]), *args)))


def test_a_composition_of_one_component_has_no_value_as_in_the_host():
    # What a worksheet's column hands the host: a column of n values is n rows of one.
    assert np.isnan(boilerfn.V0AirG(np.array(GAS)[:, None])).all()
    assert np.isnan(boilerfn.VspC(np.array(COAL)[:, None], 1.2)).all()


@pytest.mark.parametrize("args", [
    (540.0,),                  # too few
    (540.0, 13.5, 1.0, 2.0),   # too many (the fourth is no output array)
    ("540", 13.5),             # a string
    (540.0 + 1j, 13.5),        # a complex with an imaginary part
    ([540.0, 300.0], np.array([13.5, 1.0 - 1e-300j])),
])
def test_argument_errors_are_type_errors(args):
    with pytest.raises(TypeError):
        boilerfn.h_tp(*args)


def test_a_complex_without_imaginary_part_is_its_real_part():
    # As the host reads an argument: its real part.
    assert boilerfn.h_tp(540 + 0j, 13.5) == boilerfn.h_tp(540.0, 13.5)
    assert boilerfn.VCO2(1.2, np.array(COAL, dtype=complex)) == boilerfn.VCO2(1.2, COAL)
    with pytest.raises(TypeError, match="Fuel = .* non-zero imaginary part"):
        boilerfn.V0Air(np.array(COAL) + 1e-3j)


MEASURE_MEMORY = """
import tracemalloc
import numpy as np
import boilerfn
t = np.broadcast_to(np.linspace(100.0, 500.0, 1000)[:, None], (1000, 1000))
p = np.broadcast_to(np.float64(10.0), (1000, 1000))
boilerfn.h_tp(t[:2], p[:2])  # imports and caches outside the measurement
tracemalloc.start()
out = boilerfn.h_tp(t, p)
print(out.nbytes, tracemalloc.get_traced_memory()[1])
"""


def test_memory_is_the_output_array():
    # 10^6 states from broadcast inputs: the call allocates its float64 output and nothing
    # in proportion to the elements besides (NumPy reports its allocations to tracemalloc;
    # a fresh interpreter, so that no other thread allocates meanwhile).
    import subprocess
    import sys
    run = subprocess.run([sys.executable, "-c", MEASURE_MEMORY], check=True,
                         capture_output=True, text=True)
    nbytes, peak = map(int, run.stdout.split())
    assert nbytes == 8_000_000 and peak < nbytes + 100_000


@pytest.mark.parametrize("t", [
    np.longdouble(540.0),                              # long double
    np.array([540.0, 300.0], dtype=np.longdouble),
    np.array([540, 300.0], dtype=object),              # an object array of numbers
    np.array([540, 2**70], dtype=object),              # a Python int beyond 64 bits
    np.array([540.0 + 0j, 300], dtype=object),         # a complex of imaginary part 0
])
def test_what_converts_safely_to_float64_is_taken_by_value(t):
    values = [complex(x).real for x in np.atleast_1d(t)]
    with boilerfn.errstate(range="ignore"):
        want = boilerfn.h_tp(np.reshape(values, np.shape(t)), 13.5)
        assert np.array_equal(bits(boilerfn.h_tp(t, 13.5)), bits(want))


@pytest.mark.parametrize("t, match", [
    (np.array([540.0, "hot"], dtype=object), "t = 'hot' is no number"),
    (np.array([540.0, None], dtype=object), "t = None is no number"),
    (np.array([10**400], dtype=object), "t = 1000.* does not convert to float64"),
    (np.array([1 + 2j], dtype=object), r"t = \(1\+2j\) has a non-zero imaginary part"),
])
def test_what_does_not_convert_is_a_type_error_naming_the_argument(t, match):
    with pytest.raises(TypeError, match=match):
        boilerfn.h_tp(t, 13.5)
