"""The table of user functions of every edition, as the extension modules read it."""
import functools

__all__ = ["catalogue", "row_of"]

# The editions, in the order catalogue() lists them.
_EDITIONS = ("current", "legacy", "if97")


@functools.lru_cache(maxsize=None)
def _rows(edition):
    if edition == "current":
        from . import _core as module
    elif edition == "legacy":
        from . import _legacy as module
    else:
        from . import _if97 as module
    return tuple(module._table())


@functools.lru_cache(maxsize=None)
def row_of(function, edition):
    """The table row of `function` in `edition` ("current", "legacy" or "if97")."""
    for row in _rows(edition):
        if row["name"] == function:
            return row
    raise KeyError(function)


def catalogue(edition=None):
    """The table of user functions.

    Parameters
    ----------
    edition : {"current", "legacy", "if97"}, optional
        One edition; every one, current first, by default.

    Returns
    -------
    list of dict
        One dict per function in catalogue order: ``name``, ``edition``, ``field``,
        ``summary``, ``parameters`` (a list of dicts with ``name``, ``kind``, ``unit``,
        ``meaning``, ``range`` and ``code`` of a checked scalar, ``lengths`` of a
        composition), ``result_unit``, ``result_columns`` (0 for a scalar result),
        ``outside_domain``, ``example`` and ``example_value`` (a call of the current
        edition and its value at 10 digits), ``reference`` (the formulation, correlation or
        method it follows in that edition), ``description`` and ``registered_parameters``
        (the strings the host shows).
    """
    editions = _EDITIONS if edition is None else (edition,)
    for e in editions:
        if e not in _EDITIONS:
            raise ValueError(f"edition must be 'current', 'legacy' or 'if97', not {e!r}")
    return [dict(row) for e in editions for row in _rows(e)]
