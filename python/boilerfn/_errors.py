"""Errors of the user functions, reported the NumPy way.

An argument outside its admitted range (the host's codes 1 to 4) or a cross-flow ratio
outside its regime (codes 11 and 12) gives NaN for that element and, once per call, a
`RangeWarning`; ``errstate(range="raise")`` turns it into a `RangeError`. A NaN where a
function has no defined value (no region, no root, a fuel without a formula) passes
silently unless ``errstate(undefined="warn")`` or ``"raise"`` asks otherwise.
"""
import contextlib
import threading
import warnings

from . import _core

__all__ = ["RangeWarning", "RangeError", "UndefinedWarning", "UndefinedError",
           "CompositionWarning", "errstate", "seterr", "geterr"]

_MODES = ("ignore", "warn", "raise")


class RangeWarning(RuntimeWarning):
    """An argument lay outside the range a user function admits; the element is NaN.

    Attributes
    ----------
    code, function, argument, value
        As for `RangeError`, of the call's first offending element.
    count : int
        The elements of the call out of range.
    """

    def __init__(self, message, code=None, function=None, argument=None, value=None, count=1):
        super().__init__(message)
        self.code = code
        self.function = function
        self.argument = argument
        self.value = value
        self.count = count


class RangeError(ValueError):
    """An argument lay outside the range a user function admits.

    Attributes
    ----------
    code : int
        The host's error code (1-4 for a range, 11 or 12 for a cross-flow ratio).
    function : str
        The user function.
    argument : str or None
        The offending argument's name; None where the check spans several arguments.
    value : float or None
        The first offending value of that argument.
    """

    def __init__(self, message, code, function, argument, value):
        super().__init__(message)
        self.code = code
        self.function = function
        self.argument = argument
        self.value = value


class UndefinedWarning(RuntimeWarning):
    """A user function has no defined value for an element: the result is NaN, or the
    marker the function returns in place of a value (the dryness -999, the 0 of the VDI
    correlations)."""


class CompositionWarning(UserWarning):
    """A composition that may not be the one meant: a row with more columns than its function
    reads (as in the host, the function read the first ones and ignored the rest), or a fuel
    of `boilerfn.fuels` whose components do not sum to 1."""


class UndefinedError(ValueError):
    """A user function has no defined value for an element.

    Attributes
    ----------
    function : str
        The user function.
    arguments : tuple
        The arguments of the first such element.
    """

    def __init__(self, message, function, arguments):
        super().__init__(message)
        self.function = function
        self.arguments = arguments


for _error in (RangeWarning, RangeError, UndefinedWarning, UndefinedError, CompositionWarning):
    _error.__module__ = "boilerfn"


def geterr():
    """The calling thread's handling of errors of the user functions.

    Returns
    -------
    dict
        ``{"range": mode, "undefined": mode}``, each mode one of "ignore", "warn", "raise".
    """
    rng, undefined = _core._set_modes(-1, -1)
    return {"range": _MODES[rng], "undefined": _MODES[undefined]}


def seterr(range=None, undefined=None):
    """Set how the calling thread handles errors of the user functions.

    Parameters
    ----------
    range : {"ignore", "warn", "raise"}, optional
        An argument outside its admitted range. Default "warn".
    undefined : {"ignore", "warn", "raise"}, optional
        A result with no defined value (NaN). Default "ignore".

    Returns
    -------
    dict
        The previous settings, as `geterr` gives them.
    """
    def code(mode):
        if mode is None:
            return -1
        if mode not in _MODES:
            raise ValueError(f"mode must be one of {_MODES}, not {mode!r}")
        return _MODES.index(mode)

    old = geterr()
    _core._set_modes(code(range), code(undefined))
    return old


class errstate(contextlib.ContextDecorator):
    """Context manager (and decorator) for the handling of errors of the user functions.

    Modelled on `numpy.errstate`; the settings hold for the calling thread. One instance may
    be entered by several threads at once, and again within itself (a function decorated
    with it, called from threads or recursively): each entry restores what its own thread
    had set before it.

    Parameters
    ----------
    range, undefined : {"ignore", "warn", "raise"}, optional
        As for `seterr`.

    Notes
    -----
    The settings of a thread reach the ufunc calls made in that thread. dask computes the
    chunks of an array in its scheduler's workers: the synchronous scheduler
    (``dask.config.set(scheduler="synchronous")``) computes them in the calling thread,
    under its settings; the threaded scheduler (dask's default for arrays) and
    dask.distributed compute them in threads or processes of their own, under the default
    settings (``range="warn"``, ``undefined="ignore"``) unless a function of the graph sets
    them there, e.g. ``da.map_blocks(boilerfn.errstate(range="raise")(boilerfn.h_tp), t, p)``.

    Examples
    --------
    >>> import boilerfn
    >>> with boilerfn.errstate(range="raise"):
    ...     boilerfn.tSat(30.0)
    Traceback (most recent call last):
    ...
    boilerfn.RangeError: tSat: p = 30 MPa outside 0.0006112 … 22.115 MPa; p = 30: in kPa or bar? ...
    """

    def __init__(self, *, range=None, undefined=None):
        self._settings = {"range": range, "undefined": undefined}
        self._entries = threading.local()

    def __enter__(self):
        saved = self._entries.__dict__.setdefault("saved", [])
        saved.append(seterr(**self._settings))
        return self

    def __exit__(self, *exc):
        seterr(**self._entries.saved.pop())


def _format(x):
    return f"{x:.10g}"


# The usual units a value may have been given in by mistake, by the unit a function takes:
# (name, the value in the function's unit).
_OTHER_UNITS = {
    "°C": (("kelvin", lambda x: x - 273.15),),
    "MPa": (("Pa", lambda x: x * 1e-6), ("kPa", lambda x: x * 1e-3), ("bar", lambda x: x * 0.1)),
}


def _unit_hint(arg, value):
    """Where `value` lies in range in another usual unit: "in kelvin? the function takes °C"."""
    lo, hi = arg["range"]
    fits = [name for name, convert in _OTHER_UNITS.get(arg["unit"], ())
            if value == value and lo <= convert(value) <= hi]
    if not fits:
        return ""
    return f"; {arg['name']} = {_format(value)}: in {' or '.join(fits)}? the function takes {arg['unit']}"


def _count(count, total, complete, what):
    """How many of the call's elements are `what` ("out of range"): "; 2 of the call's 5
    elements are out of range", nothing for a call of one element."""
    if count <= 0 or (complete and total == 1):
        return ""
    if complete:
        elements = f"{count} of the call's {total} elements"
    elif total == 1:
        # NumPy 1.x tells a loop nothing of the call beyond the elements it is handed.
        elements = "the first element of the call"
    else:
        elements = f"{count} of the first {total} elements of the call"
    return f"; {elements} {'is' if count == 1 else 'are'} {what}"


def _call(row, scalars, fuel):
    """The call of an element as written: "rCO2(1.2, [0, 0, ...])"."""
    arguments = list(map(_format, scalars))
    if fuel:
        arguments.insert(row["composition_index"], "[" + ", ".join(map(_format, fuel)) + "]")
    return f"{row['name']}({', '.join(arguments)})"


def report_range(function, edition, code, position, value, reason, host_text, scalars, fuel,
                 count, total, complete=True):
    """Warn or raise for the error codes of a call (called by the ufunc loops).

    `code` is the host's error code of the call's first offending element, `position` the
    index of the argument whose range check gave it (-1 for a condition on several
    arguments, such as the cross-flow ratios) with its `value`, and `reason` the failure in a
    phrase; `host_text` the host's text of the code. `count` of the call's `total` elements
    gave a code (0 when the call stops at its first; `complete` false when the call has more
    elements than those computed when the report is made).
    """
    from ._catalogue import row_of
    row = row_of(function, edition)
    if position >= 0:
        arg = row["parameters"][position]
        what = f"{function}: {reason}{_unit_hint(arg, value)}"
        details = (code, function, arg["name"], value)
    else:
        what = f"{_call(row, scalars, fuel)}: {reason}"
        details = (code, function, None, None)
    message = f"{what} (host code {code}: {host_text.strip()!r})"
    if geterr()["range"] == "raise":
        raise RangeError(message, *details)
    counted = _count(count, total, complete, "out of range")
    if counted:
        message += counted + ("; its result is NaN" if count == 1 else "; their results are NaN")
    else:
        message += "; the result is NaN"
    warnings.warn(RangeWarning(message, *details, count=count), stacklevel=2)


def report_undefined(function, edition, scalars, fuel, value, count, total, complete=True):
    """Warn or raise for the elements of a call without a defined value (called by the ufunc
    loops): the first such element's arguments and result `value` (NaN or the function's
    marker), and the counts as for `report_range`."""
    from ._catalogue import row_of
    row = row_of(function, edition)
    call = _call(row, scalars, fuel)
    if value == value:
        what = f"{call} gives the marker {_format(value)}, no value: {row['outside_domain']}"
    else:
        what = f"{call} has no defined value; the result is NaN"
    message = what + _count(count, total, complete, "without a defined value")
    if geterr()["undefined"] == "raise":
        arguments = list(scalars)
        if fuel:
            arguments.insert(row["composition_index"], tuple(fuel))
        raise UndefinedError(message, function, tuple(arguments))
    warnings.warn(UndefinedWarning(message), stacklevel=2)


def report_ignored_columns(function, edition, length, row_length):
    """Warn that a composition row had columns past those its function reads."""
    from ._catalogue import row_of
    row = row_of(function, edition)
    name = row["parameters"][row["composition_index"]]["name"]
    first = row_length + 1
    columns = f"column {first}" if length == first else f"columns {first} to {length}"
    warnings.warn(CompositionWarning(
        f"{function}: {name} has {length} columns; the function reads the first {row_length} "
        f"and ignores {columns}, as the host does"), stacklevel=2)
