"""The host-level case tables through Python: the host's bits, codes and undefined values."""
import warnings

import numpy as np
import pytest

import boilerfn
import boilerfn.if97
import boilerfn.legacy
from boilerfn._catalogue import row_of

from conftest import bits

EDITIONS = {"current": boilerfn, "legacy": boilerfn.legacy, "if97": boilerfn.if97}


def python_arguments(case):
    """The case's arguments as Python passes them: scalars, and the rows of a matrix as a
    2-D array (a one-row matrix as its row)."""
    out = []
    for arg in case["args"]:
        if "rows" in arg:
            rows = [[float.fromhex(x) for x in row] for row in arg["rows"]]
            out.append(np.array(rows[0] if len(rows) == 1 else rows))
        else:
            re, im = float.fromhex(arg["re"]), float.fromhex(arg["im"])
            out.append(complex(re, im) if im else re)
    return out


def first_element(result, case):
    """The element of `result` that the host's call computed (row 0 of a matrix argument)."""
    result = np.asarray(result)
    return result.reshape(-1, len(case["result"]) or 1)[0] if case["row"] else result.reshape(-1)[0]


@pytest.mark.parametrize("edition", sorted(EDITIONS))
def test_every_case_gives_the_host_outcome(host_cases, edition):
    module = EDITIONS[edition]
    cases = host_cases[edition]
    assert len(cases) > 300
    compared = 0
    for case in cases:
        ufunc = getattr(module, case["function"])
        args = python_arguments(case)
        where = f"{case['function']}{tuple(args)}"
        if any(isinstance(a, complex) for a in args):
            # The host ignores an imaginary part; Python refuses it.
            with pytest.raises(TypeError):
                ufunc(*args)
            continue
        host_undefined = case["status"] == 0 and all(
            np.isnan(np.uint64(int(b, 16)).view(np.float64)) for b in case["result"])
        try:
            with warnings.catch_warnings(record=True) as caught:
                warnings.simplefilter("always")
                got = ufunc(*args)
        except ValueError:
            # A composition of a shape no formula takes: the host has no value for it either,
            # or a fuel vector longer than the model reads.
            (composition,) = [p for p in row_of(case["function"], edition)["parameters"]
                              if p["kind"] != "scalar"]
            longer = composition["kind"] == "fuel vector" and [
                a for a in args if isinstance(a, np.ndarray)][0].shape[-1] > max(
                composition["lengths"])
            assert host_undefined or longer, where
            continue
        if case["status"] != 0:
            assert np.all(np.isnan(first_element(got, case))), where
            (warning,) = [w.message for w in caught if isinstance(w.message, boilerfn.RangeWarning)]
            assert warning.code == case["status"] and warning.function == case["function"], where
            with boilerfn.errstate(range="raise"), pytest.raises(boilerfn.RangeError) as raised:
                ufunc(*args)
            assert raised.value.code == case["status"], where
        else:
            assert all(isinstance(w.message, boilerfn.CompositionWarning) for w in caught), where
            want = np.array([int(b, 16) for b in case["result"]], dtype=np.uint64)
            assert np.array_equal(bits(first_element(got, case)).reshape(-1), want), where
        compared += 1
    assert compared > 0.8 * len(cases)
