"""Errors of the user functions, reported the NumPy way.

An argument outside its admitted range (the host's codes 1 to 4) or a cross-flow ratio
outside its regime (codes 11 and 12) gives NaN for that element and, once per call, a
`RangeWarning`; ``errstate(range="raise")`` turns it into a `RangeError`. A NaN where a
function has no defined value (no region, no root, a fuel without a formula) passes
silently unless ``errstate(undefined="warn")`` or ``"raise"`` asks otherwise.
"""
import contextlib
import warnings

from . import _core

__all__ = ["RangeWarning", "RangeError", "UndefinedWarning", "UndefinedError",
           "errstate", "seterr", "geterr"]

_MODES = ("ignore", "warn", "raise")


class RangeWarning(RuntimeWarning):
    """An argument lay outside the range a user function admits; the element is NaN.

    Attributes
    ----------
    code, function, argument, value
        As for `RangeError`.
    """

    def __init__(self, message, code=None, function=None, argument=None, value=None):
        super().__init__(message)
        self.code = code
        self.function = function
        self.argument = argument
        self.value = value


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
    """A user function has no defined value for an element (the result is NaN)."""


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


for _error in (RangeWarning, RangeError, UndefinedWarning, UndefinedError):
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

    Modelled on `numpy.errstate`; the settings hold for the calling thread.

    Parameters
    ----------
    range, undefined : {"ignore", "warn", "raise"}, optional
        As for `seterr`.

    Examples
    --------
    >>> import boilerfn
    >>> with boilerfn.errstate(range="raise"):
    ...     boilerfn.tSat(30.0)
    Traceback (most recent call last):
    ...
    boilerfn.RangeError: tSat: p = 30 lies outside 0.0006112 ... 22.115 MPa (host code 2: ...
    """

    def __init__(self, *, range=None, undefined=None):
        self._settings = {"range": range, "undefined": undefined}
        self._saved = []

    def __enter__(self):
        self._saved.append(seterr(**self._settings))
        return self

    def __exit__(self, *exc):
        seterr(**self._saved.pop())


def _range_argument(row, scalars):
    """The first scalar argument outside its range, as the adapter checks them."""
    values = iter(scalars)
    for arg in row["parameters"]:
        if arg["kind"] != "scalar":
            continue
        x = next(values)
        rng = arg.get("range")
        if rng is not None and not (rng[0] <= x <= rng[1]):
            return arg, x
    return None, None


def _format(x):
    return f"{x:.10g}"


def report(function, edition, code, scalars, fuel):
    """Warn or raise for the first error of a call (called by the ufunc loops)."""
    from ._catalogue import row_of
    row = row_of(function, edition)
    mode = geterr()["range" if code else "undefined"]
    arguments = list(map(_format, scalars))
    if fuel:
        arguments.insert(row["composition_index"], "[" + ", ".join(map(_format, fuel)) + "]")
    call = f"{function}({', '.join(arguments)})"
    if code == 0:
        message = f"{call} has no defined value; the result is NaN"
        if mode == "raise":
            arguments = list(scalars)
            if fuel:
                arguments.insert(row["composition_index"], tuple(fuel))
            raise UndefinedError(message, function, tuple(arguments))
        warnings.warn(message, UndefinedWarning, stacklevel=2)
        return
    arg, value = _range_argument(row, scalars)
    host_text = _core.error_messages[code - 1]
    if arg is not None:
        lo, hi = arg["range"]
        unit = f" {arg['unit']}" if arg["unit"] else ""
        what = (f"{function}: {arg['name']} = {_format(value)} lies outside "
                f"{_format(lo)} ... {_format(hi)}{unit}")
    else:
        what = f"{call}: {_core.error_glosses[code - 1]}"
    message = f"{what} (host code {code}: {host_text.strip()!r}); the result is NaN"
    details = (code, function, arg["name"] if arg else None, value)
    if mode == "raise":
        raise RangeError(message, *details)
    warnings.warn(RangeWarning(message, *details), stacklevel=2)
