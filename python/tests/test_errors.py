"""Range errors and undefined values: RangeWarning, errstate and RangeError."""
import threading
import warnings

import numpy as np
import pytest

import boilerfn

NO_GAS = [0.0] * 11  # an all-zero gas: no flue gas, so no fraction is defined


def caught(call):
    with warnings.catch_warnings(record=True) as log:
        warnings.simplefilter("always")
        result = call()
    return result, [w.message for w in log]


def test_a_range_error_warns_once_per_call_and_gives_nan():
    # int32 inputs are cast in buffered chunks: one warning for the whole call all the same.
    t = np.full(50_000, 900, dtype=np.int32)
    t[0] = 100
    result, messages = caught(lambda: boilerfn.h_tp(t, 1.0))
    assert np.isnan(result[1:]).all() and result[0] == boilerfn.h_tp(100.0, 1.0)
    (warning,) = messages
    assert isinstance(warning, boilerfn.RangeWarning)
    assert (warning.code, warning.function, warning.argument, warning.value) == (3, "h_tp", "t", 900)
    assert "t = 900 °C outside 0.01 … 800 °C" in str(warning) and "zakres temperatur" in str(warning)


@pytest.mark.parametrize("call, code, argument, value", [
    (lambda: boilerfn.pSat(374.1200001), 1, "t", 374.1200001),
    (lambda: boilerfn.tSat([1.0, np.nan]), 2, "p", None),        # NaN fails its range
    (lambda: boilerfn.h_tp(500.0, 100.5), 4, "p", 100.5),
    (lambda: boilerfn.Alfa2(300.0, 0.0001, 1.0, 0.02), 4, "p", 0.0001),
    (lambda: boilerfn.FiCross(1, 100, 50, 90, 10), 11, None, None),  # R <= 1 with P > 1
])
def test_raise_mode_gives_a_range_error_with_its_details(call, code, argument, value):
    with boilerfn.errstate(range="raise"):
        with pytest.raises(boilerfn.RangeError) as raised:
            call()
    error = raised.value
    assert isinstance(error, ValueError)
    assert (error.code, error.argument) == (code, argument)
    if value is not None:
        assert error.value == value
    assert boilerfn.geterr()["range"] == "warn"  # restored on leaving


def test_ignore_mode_is_silent():
    with boilerfn.errstate(range="ignore"):
        result, messages = caught(lambda: boilerfn.tSat(30.0))
    assert np.isnan(result) and messages == []


def test_undefined_values_are_silent_unless_asked():
    result, messages = caught(lambda: boilerfn.rCO2(1.2, NO_GAS))
    assert np.isnan(result) and messages == []
    with boilerfn.errstate(undefined="warn"):
        _, messages = caught(lambda: boilerfn.rCO2([1.2, 1.3], NO_GAS))
    assert [type(m) for m in messages] == [boilerfn.UndefinedWarning]
    with boilerfn.errstate(undefined="raise"), pytest.raises(boilerfn.UndefinedError) as raised:
        boilerfn.rCO2(1.2, NO_GAS)
    assert raised.value.function == "rCO2" and raised.value.arguments[0] == 1.2



@pytest.mark.parametrize("call, marker", [
    (lambda: boilerfn.x_ph(23.0, [2000.0, 2100.0, 2200.0]), -999),   # above the critical pressure
    (lambda: boilerfn.MultiplierTP_VDI(1000.0, 0.05, 0.1, 0.9), 0.0),  # outside its regime
])
def test_markers_count_as_undefined_when_asked_and_stay_the_hosts_values(call, marker):
    result, messages = caught(call)
    assert np.all(np.asarray(result) == marker) and messages == []
    with boilerfn.errstate(undefined="warn"):
        result, messages = caught(call)
    assert np.all(np.asarray(result) == marker)
    (warning,) = messages
    assert isinstance(warning, boilerfn.UndefinedWarning) and f"marker {marker:g}" in str(warning)
    with boilerfn.errstate(undefined="raise"), pytest.raises(boilerfn.UndefinedError):
        call()


# NumPy 1.x reports a call at the first block with something to report, before its end.
WHOLE_CALL = np.lib.NumpyVersion(np.__version__) >= "2.0.0"


@pytest.mark.parametrize("offending, counted, counted_early", [
    (True, "", "; the first element of the call is"),   # a call of one element
    ([True, False], "; 1 of the call's 2 elements is", "; 1 of the first 2 elements of the call is"),
    ([True, True, False], "; 2 of the call's 3 elements are",
     "; 2 of the first 3 elements of the call are"),
])
def test_a_warning_counts_the_offending_elements_in_words(offending, counted, counted_early):
    counted = counted if WHOLE_CALL else counted_early
    one = np.count_nonzero(offending) == 1
    _, (warning,) = caught(lambda: boilerfn.h_tp(np.where(offending, 900.0, 100.0), 1.0))
    assert warning.count == np.count_nonzero(offending)
    assert str(warning).endswith(
        counted + (" out of range; its result is NaN" if one else
                   " out of range; their results are NaN") if counted else "; the result is NaN")
    # The dryness marker above the critical pressure, of no defined value.
    with boilerfn.errstate(undefined="warn"):
        _, (warning,) = caught(lambda: boilerfn.x_ph(np.where(offending, 23.0, 1.0), 2000.0))
    assert str(warning).endswith(counted + " without a defined value" if counted else
                                 "has no saturated vapour")


def test_warnings_as_errors_propagate_from_the_loop():
    with warnings.catch_warnings():
        warnings.simplefilter("error", boilerfn.RangeWarning)
        with pytest.raises(boilerfn.RangeWarning):
            boilerfn.h_tp(900.0, 1.0)


def test_errstate_is_per_thread_and_a_decorator():
    seen = []

    @boilerfn.errstate(range="raise")
    def strict():
        seen.append(boilerfn.geterr()["range"])

    worker = threading.Thread(target=lambda: seen.append(boilerfn.geterr()["range"]))
    with boilerfn.errstate(range="ignore"):
        worker.start()
        worker.join()
        strict()
        seen.append(boilerfn.geterr()["range"])
    assert seen == ["warn", "raise", "ignore"]
    with pytest.raises(ValueError):
        boilerfn.seterr(range="loud")


def test_one_errstate_entered_by_two_threads_restores_each_threads_own_settings():
    # What @boilerfn.errstate(...) on a function makes: one instance, entered from two
    # threads at once. Thread A enters, then B; A leaves first, then B.
    strict = boilerfn.errstate(range="raise")
    a_in, b_in, a_out = threading.Event(), threading.Event(), threading.Event()
    after = {}

    def thread_a():
        boilerfn.seterr(range="ignore")
        with strict:
            a_in.set()
            b_in.wait()
        after["a"] = boilerfn.geterr()["range"]
        a_out.set()

    def thread_b():
        a_in.wait()
        with strict:
            b_in.set()
            a_out.wait()
        after["b"] = boilerfn.geterr()["range"]

    threads = [threading.Thread(target=thread_a), threading.Thread(target=thread_b)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert after == {"a": "ignore", "b": "warn"}


INTERRUPT = """
import os, signal, sys, threading
import numpy as np
import boilerfn
n = 4_000_000 // 3                 # rows of 3 elements, some seconds of work
t, fuel = np.full((n, 3), 540.0), [0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]
call, arguments = {
    "h_tp": (boilerfn.h_tp, (t, 13.5)),
    "state": (boilerfn._core.states["tp"], (t, 13.5)),
    # A fuel for each element and an excess-air ratio for each row: NumPy hands the loop a
    # block of 3 elements a row.
    "FindtKpBis": (boilerfn.FindtKpBis,
                   (1100, np.full((n, 1), 1.2), 25000, 10, 1500, 5, 0.45, 0.45,
                    np.broadcast_to(fuel, (n, 3, 8)))),
}[sys.argv[1]]
out = tuple(np.full((n, 3), np.nan) for _ in range(call.nout))
threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT)).start()
try:
    call(*arguments, out=out)
except KeyboardInterrupt:
    print("interrupted", np.isnan(out[0]).any())
"""


@pytest.mark.parametrize("function", ["h_tp", "state", "FindtKpBis"])
def test_ctrl_c_stops_a_long_call_with_keyboard_interrupt(function):
    import subprocess
    import sys
    run = subprocess.run([sys.executable, "-c", INTERRUPT, function], capture_output=True,
                         text=True, timeout=120)
    # Stopped with elements of the call still unwritten.
    assert run.stdout.split() == ["interrupted", "True"], run.stderr
