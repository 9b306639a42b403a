"""Fuels by name: coal, fuel gas and biomass compositions with labelled components.

The library takes a fuel as an unlabelled row: the fuel vector ``[W, A, C, H, O, S, N, a]``
of a solid fuel or the eleven (twelve) volume fractions of a fuel gas, and the composition
rows of coal, fuel gas and biomass. The classes here hold the same compositions by name,
so that their order stops mattering:

>>> import boilerfn
>>> coal = boilerfn.Coal(W=0.12, A=0.15, C=0.60, H=0.04, O=0.07, S=0.008, N=0.012, a=0.8)
>>> print(f"{boilerfn.V0Air(coal):.5f} m³/kg")
6.18757 m³/kg

A fuel is given by keyword, from a dict, or from a pandas Series (one fuel) or DataFrame
(one fuel per row), always by label and never by position; a component that is not given
is 0, except the ash fraction ``a`` of coal, which must be given. Keyword arrays broadcast
into a batch of fuels, as a DataFrame gives one.

A fuel goes wherever the ufuncs take a composition: each function of each edition receives
it in the layout and the units it takes. The fuel-vector functions of the current edition
(``V0Air`` ... ``HGas``, ``Tadiab``, ...) and the composition rows of both editions
(``V0AirC``, ``VspG``, ``QwB``, ...) take fractions; the legacy edition's fuel vector takes
percent (the ash fraction ``a`` staying a fraction), so that ``boilerfn.legacy.V0Air(coal)``
is the legacy value of the same coal. A fuel of another kind than a function takes (a
biomass for ``V0Air``, a coal for ``VspG``) is a TypeError. ``numpy.asarray(fuel)`` is the
row of fractions in the library's order.

Components are fractions: mass fractions of the fuel as fired for coal, volume fractions
for a fuel gas; for biomass W and A as fired and C, H, O and V of the dry ash-free fuel. A
composition whose components do not sum to 1 within `SUM_TOLERANCE` warns with a
`CompositionWarning` (the components summed: W to N of coal, all of a gas, C, H and O of a
biomass); one that sums to about 100 asks whether it is in percent. Percent is taken with
``percent=True``.
"""
import warnings
from typing import Any

import numpy as np
from numpy.typing import ArrayLike

from ._editions import edition_of, loaded_editions

__all__ = ["Fuel", "Coal", "FuelGas", "Biomass", "CompositionWarning", "SUM_TOLERANCE"]

#: Largest departure of the summed components from 1 that passes without a warning.
SUM_TOLERANCE = 0.01
# Sums from 90 to 110 are taken for percent.
_PERCENT_SUMS = (90.0, 110.0)


# A fuel's components that do not sum to 1 (within `SUM_TOLERANCE`) warn as a composition row
# longer than its function reads does.
from ._errors import CompositionWarning  # noqa: E402


class Fuel:
    """A fuel composition with named components (the base of `Coal`, `FuelGas`, `Biomass`).

    Attributes
    ----------
    values : ndarray, shape (..., n)
        The components as fractions, in the library's order (`COMPONENTS`).
    percent : bool
        Whether the components were given in percent (they are kept as given, so that a
        function taking percent gets the numbers given, bit for bit).
    shape : tuple
        The shape of the batch: () for one fuel.
    """

    #: The components in the library's order.
    COMPONENTS: tuple[str, ...] = ()
    #: What each component is.
    MEANINGS: dict[str, str] = {}
    #: Components without a default.
    REQUIRED: tuple[str, ...] = ()
    #: Components that stay fractions when the legacy fuel vector takes percent.
    FRACTIONS_ALWAYS: tuple[str, ...] = ()
    #: The components whose sum must be 1.
    SUMMED: tuple[str, ...] = ()
    # Labels beside the symbols, lower case, that name a component.
    _ALIASES: dict[str, str] = {}
    # Whether labels are matched without regard to case.
    _ANY_CASE = False
    # The kind of composition row of the library this fuel is, by its row length.
    _ROW_LENGTH = 0

    def __init__(self, data: Any = None, /, *, percent: bool = False,
                 **components: ArrayLike) -> None:
        if data is not None:
            if components:
                raise TypeError(f"{type(self).__name__} takes a mapping or its components by "
                                "keyword, not both")
            components = self._labelled(data)
        given = {self._symbol(label): value for label, value in components.items()}
        missing = [c for c in self.REQUIRED if c not in given]
        if missing:
            raise TypeError(f"{type(self).__name__} needs {', '.join(missing)} ("
                            + "; ".join(f"{c}: {self.MEANINGS[c]}" for c in missing) + ")")
        columns = np.broadcast_arrays(*(np.asarray(given.get(c, 0.0), dtype=float)
                                        for c in self.COMPONENTS))
        self._given = np.stack(columns, axis=-1)
        self._given.flags.writeable = False  # np.asarray(fuel) reads it, and cannot change it
        self.percent = bool(percent)
        self.shape = self._given.shape[:-1]
        self._check_sum()

    # Construction ----------------------------------------------------------------------

    @classmethod
    def _symbol(cls, label):
        """The component a label names, or a ValueError naming the labels taken."""
        label = str(label)
        if label in cls.COMPONENTS:
            return label
        key = label.strip().lower().replace(" ", "_")
        if cls._ANY_CASE:
            for c in cls.COMPONENTS:
                if c.lower() == key:
                    return c
        if key in cls._ALIASES:
            return cls._ALIASES[key]
        names = ", ".join(cls.COMPONENTS)
        raise ValueError(f"{cls.__name__}: no component is labelled {label!r}; the "
                         f"components are {names}"
                         + (f" (or {', '.join(sorted(cls._ALIASES))})" if cls._ALIASES else ""))

    def _labelled(self, data):
        """Components by label from a dict, a pandas Series or DataFrame, or a Fuel."""
        if isinstance(data, Fuel):
            if type(data) is not type(self):
                raise TypeError(f"a {type(data).__name__} is not a {type(self).__name__}")
            return {c: data._in(percent=False)[..., k] for k, c in enumerate(self.COMPONENTS)}
        if hasattr(data, "columns") and hasattr(data, "iloc"):  # a DataFrame: one fuel a row
            return {label: data[label].to_numpy(dtype=float) for label in data.columns}
        if hasattr(data, "index") and hasattr(data, "to_numpy"):  # a Series: one fuel
            return {label: float(value) for label, value in data.items()}
        if hasattr(data, "keys"):
            return dict(data)
        raise TypeError(f"{type(self).__name__} takes its components by label (keywords, a "
                        f"dict, a pandas Series or DataFrame), not {type(data).__name__}; "
                        f"a row in the library's order is {type(self).__name__}.from_row(row)")

    @classmethod
    def from_row(cls, row, *, percent=False):
        """A fuel from rows in the library's order (`COMPONENTS`), the last axis.

        Parameters
        ----------
        row : array_like, shape (..., n)
            The components in the order of `COMPONENTS`.
        percent : bool
            Whether the components are in percent (those of `FRACTIONS_ALWAYS` excepted).
        """
        row = np.asarray(row, dtype=float)
        if row.shape[-1:] != (len(cls.COMPONENTS),):
            raise ValueError(f"{cls.__name__}.from_row takes rows of {len(cls.COMPONENTS)} "
                             f"components ({', '.join(cls.COMPONENTS)}), not shape {row.shape}")
        return cls(**{c: row[..., k] for k, c in enumerate(cls.COMPONENTS)}, percent=percent)

    def _in(self, *, percent):
        """The components as fractions or in percent (`FRACTIONS_ALWAYS` as fractions)."""
        if percent == self.percent:
            return self._given
        scaled = np.array([c not in self.FRACTIONS_ALWAYS for c in self.COMPONENTS])
        return np.where(scaled, self._given * 100.0 if percent else self._given / 100.0,
                        self._given)

    @property
    def values(self):
        return self._in(percent=False)

    def _check_sum(self):
        percent = self.percent
        raw = self._given[..., [self.COMPONENTS.index(c) for c in self.SUMMED]].sum(axis=-1)
        total = raw / 100.0 if percent else raw
        off = np.abs(total - 1.0) > SUM_TOLERANCE * (1.0 + 1e-9)  # 0.01 passes as 0.01
        if not np.any(off):
            return
        name = type(self).__name__
        parts = " + ".join(self.SUMMED)
        where = "" if not self.shape else f" in {np.count_nonzero(off)} of {off.size} rows"
        shown = raw[off].flat[0] if self.shape else raw
        lo, hi = _PERCENT_SUMS
        if not percent and lo <= shown <= hi:
            message = (f"{name}: {parts} = {shown:.6g}{where}: percent? the current edition "
                       "takes fractions (the legacy edition takes percent); give "
                       f"{name}(..., percent=True) for a composition in percent")
        else:
            message = (f"{name}: {parts} = {shown:.6g}{where}, not "
                       f"{'100' if percent else '1'} within {SUM_TOLERANCE:g}"
                       f"{' × 100' if percent else ''}")
        warnings.warn(message, CompositionWarning, stacklevel=3)

    # Reading ---------------------------------------------------------------------------

    def __getattr__(self, name):
        components = type(self).COMPONENTS
        if name in components:
            value = self.values[..., components.index(name)]
            return value[()] if value.ndim == 0 else value
        raise AttributeError(f"{type(self).__name__!r} object has no attribute {name!r}")

    def __getitem__(self, key):
        """A component by symbol, or (an index of the batch) the fuels at that index."""
        if isinstance(key, str):
            return getattr(self, self._symbol(key))
        if not self.shape:
            raise TypeError(f"a single {type(self).__name__} has no rows")
        return type(self).from_row(self._given[key], percent=self.percent)

    def __len__(self):
        if not self.shape:
            raise TypeError(f"len() of a single {type(self).__name__}")
        return self.shape[0]

    def as_dict(self):
        """The components by symbol."""
        return {c: getattr(self, c) for c in self.COMPONENTS}

    def to_series(self):
        """One fuel as a pandas Series labelled by symbol."""
        import pandas as pd
        if self.shape:
            raise TypeError("to_series() of a batch of fuels: use to_frame()")
        return pd.Series(self.values, index=list(self.COMPONENTS), name=type(self).__name__)

    def to_frame(self):
        """The fuels as a pandas DataFrame, one row per fuel, columns by symbol."""
        import pandas as pd
        return pd.DataFrame(self.values.reshape(-1, len(self.COMPONENTS)),
                            columns=list(self.COMPONENTS))

    def __repr__(self):
        name = type(self).__name__
        if self.shape:
            return f"{name}(shape {self.shape}: {', '.join(self.COMPONENTS)})"
        shown = [f"{c}={v:.10g}" for c, v in zip(self.COMPONENTS, self._given)
                 if v != 0.0 or c in self.REQUIRED or not self._ANY_CASE]
        return f"{name}({', '.join(shown)}{', percent=True' if self.percent else ''})"

    # The library's layouts -------------------------------------------------------------

    def __array__(self, dtype=None, copy=None):
        row = self._row()
        if copy:  # np.array(fuel): an array of its own, not the fuel's
            return np.array(row, dtype=dtype)
        return row if dtype is None else row.astype(dtype)

    def _row(self):
        """The composition row of fractions this fuel gives a function by default."""
        return self._in(percent=False)

    def fuel_vector(self, edition=None):
        """The fuel vector of an edition (``V0Air`` ... ``HGas``, ``Tadiab``, ``kLUVO``, ...).

        Parameters
        ----------
        edition : module or str, optional
            `boilerfn` (fractions; the default) or `boilerfn.legacy` (percent, the ash
            fraction of coal a fraction), or another edition.

        Returns
        -------
        ndarray, shape (..., n)
        """
        raise TypeError(f"a {type(self).__name__} has no fuel vector: its functions take "
                        "its composition row")

    def _for(self, function, argument, edition):
        """This fuel as `function` of `edition` takes argument `argument`."""
        lengths = tuple(argument["lengths"])
        if lengths == (self._ROW_LENGTH,):
            return self._row()
        if len(lengths) > 1:  # the fuel vector
            if type(self).fuel_vector is Fuel.fuel_vector:
                raise TypeError(f"{function} takes a fuel vector (a Coal or a FuelGas), not a "
                                f"{type(self).__name__}")
            return self.fuel_vector(edition)
        kinds = {8: "a coal", 11: "a fuel gas", 6: "a biomass"}
        raise TypeError(f"{function} takes {kinds.get(lengths[0], 'another composition')}, "
                        f"not a {type(self).__name__}")

    def __array_ufunc__(self, ufunc, method, *inputs, **kwargs):
        found = _function_of(ufunc)
        if found is None:  # not one of the library's: the plain rows
            inputs = [np.asarray(i) if isinstance(i, Fuel) else i for i in inputs]
            return getattr(ufunc, method)(*inputs, **kwargs)
        edition, row = found
        if method != "__call__":
            return NotImplemented
        arguments = [value._for(row["name"], row["parameters"][k], edition)
                     if isinstance(value, Fuel) else value for k, value in enumerate(inputs)]
        return ufunc(*arguments, **kwargs)


_functions: dict[int, tuple] = {}


def _function_of(ufunc):
    """(edition, catalogue row) of one of the library's ufuncs, or None."""
    key = id(ufunc)
    if key not in _functions:
        for edition in loaded_editions():
            for name, f in edition.ufuncs.items():
                _functions.setdefault(id(f), (edition, edition.row(name), f))
    found = _functions.get(key)
    return None if found is None or found[2] is not ufunc else found[:2]


class Coal(Fuel):
    """A solid fuel by its elemental analysis as fired: coal, lignite, or any solid fuel.

    Parameters
    ----------
    data : mapping, pandas Series or DataFrame, optional
        The components by label (symbols or the names of `MEANINGS`).
    W, A, C, H, O, S, N : array_like
        Moisture, ash, carbon, hydrogen, oxygen, sulphur and nitrogen, mass fractions of
        the fuel as fired (0 when not given).
    a : array_like
        Fraction of the fuel's ash carried off by the flue gas (fly ash).
    percent : bool
        W to N are in percent.

    The row of the coal functions (``V0AirC``, ``VspC``, ``VtspC``, ``CpspC``, ``HspC``) and
    the fuel vector of a solid fuel (``V0Air`` ... ``HGas``, ``Tadiab``, ``EmisGas``,
    ``kLUVO``, ...), both ``[W, A, C, H, O, S, N, a]``.

    Examples
    --------
    >>> import boilerfn
    >>> coal = boilerfn.Coal({"C": 0.56, "H": 0.04, "O": 0.08, "S": 0.01, "N": 0.01,
    ...                       "W": 0.10, "A": 0.20, "a": 0.9})
    >>> print(f"{boilerfn.VGas(1.2, coal):.11g} {boilerfn.legacy.VGas(1.2, coal):.11g}")
    7.4874007455 7.4874007455
    """

    COMPONENTS = ("W", "A", "C", "H", "O", "S", "N", "a")
    MEANINGS = {"W": "moisture", "A": "ash", "C": "carbon", "H": "hydrogen", "O": "oxygen",
                "S": "sulphur", "N": "nitrogen",
                "a": "fraction of the ash carried off by the flue gas"}
    REQUIRED = ("a",)
    FRACTIONS_ALWAYS = ("a",)
    SUMMED = ("W", "A", "C", "H", "O", "S", "N")
    _ALIASES = {"moisture": "W", "water": "W", "ash": "A", "carbon": "C", "hydrogen": "H",
                "oxygen": "O", "sulphur": "S", "sulfur": "S", "nitrogen": "N",
                "fly_ash": "a", "ash_carried_off": "a"}
    _ROW_LENGTH = 8

    def fuel_vector(self, edition=None):
        return self._in(percent=edition_of(edition).name == "legacy")


class FuelGas(Fuel):
    """A gaseous fuel by the volume fractions of its constituents.

    Parameters
    ----------
    data : mapping, pandas Series or DataFrame, optional
        The constituents by label (formulas in any case, or ``hydrogen``, ``methane``,
        ...).
    H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2, H2O : array_like
        Volume fractions (0 when not given).
    percent : bool
        The fractions are in percent.

    The row of the fuel-gas functions (``V0AirG`` ... ``HspG``: the first eleven, without
    H2O) and the fuel vector of a gas (``V0Air`` ... ``HGas``: twelve columns where there
    is H2O, which the legacy edition does not take).

    Examples
    --------
    >>> import boilerfn
    >>> gas = boilerfn.FuelGas(CH4=0.95, C2H6=0.02, C3H8=0.01, N2=0.015, CO2=0.005)
    >>> print(boilerfn.V0Air(gas), boilerfn.V0AirG(gas))
    9.6152 9.6152
    """

    COMPONENTS = ("H2", "CH4", "C2H4", "C2H6", "C3H6", "C3H8", "C4H10", "N2", "CO", "CO2",
                  "O2", "H2O")
    MEANINGS = {"H2": "hydrogen", "CH4": "methane", "C2H4": "ethylene", "C2H6": "ethane",
                "C3H6": "propylene", "C3H8": "propane", "C4H10": "butane",
                "N2": "nitrogen", "CO": "carbon monoxide", "CO2": "carbon dioxide",
                "O2": "oxygen", "H2O": "water vapour"}
    SUMMED = COMPONENTS
    _ALIASES = {v.replace(" ", "_"): k for k, v in MEANINGS.items()} | {
        "ethene": "C2H4", "propene": "C3H6", "water": "H2O"}
    _ANY_CASE = True
    _ROW_LENGTH = 11

    def _has_water(self):
        return bool(np.any(self._given[..., 11] != 0.0))

    def _row(self, percent=False):
        row = self._in(percent=percent)
        return row if self._has_water() else row[..., :11]

    def fuel_vector(self, edition=None):
        if edition_of(edition).name == "legacy":
            if self._has_water():
                raise ValueError("the legacy edition's fuel vector takes no H2O (11 columns)")
            return self._row(percent=True)
        return self._row()

    def _for(self, function, argument, edition):
        if tuple(argument["lengths"]) == (11,) and self._has_water():
            raise ValueError(f"{function} takes a gas of 11 constituents, without H2O; the "
                             "fuel-vector functions (V0Air ... HGas) take its H2O")
        return super()._for(function, argument, edition)


class Biomass(Fuel):
    """A biomass by its proximate and ultimate analysis.

    Parameters
    ----------
    data : mapping, pandas Series or DataFrame, optional
        The components by label.
    W, A : array_like
        Moisture and ash, mass fractions of the fuel as fired.
    C, H, O : array_like
        Carbon, hydrogen and oxygen, mass fractions of the dry ash-free fuel.
    V : array_like
        Volatile matter, mass fraction of the dry ash-free fuel.
    percent : bool
        The components are in percent.

    The row of the biomass functions (``XBspec``, ``V0AirB``, ``VspB``, ``VtspB``,
    ``CpspB``, ``HspB``, ``QwB``), ``[W, A, C, H, O, V]``; C, H and O must sum to 1.

    Examples
    --------
    >>> import boilerfn
    >>> wood = boilerfn.Biomass(W=0.20, A=0.01, C=0.50, H=0.06, O=0.44, V=0.82)
    >>> print(f"{boilerfn.V0AirB(wood):.7f}")
    3.6339842
    """

    COMPONENTS = ("W", "A", "C", "H", "O", "V")
    MEANINGS = {"W": "moisture as fired", "A": "ash as fired", "C": "carbon, dry ash-free",
                "H": "hydrogen, dry ash-free", "O": "oxygen, dry ash-free",
                "V": "volatile matter, dry ash-free"}
    REQUIRED = ("C", "H", "O", "V")
    SUMMED = ("C", "H", "O")
    _ALIASES = {"moisture": "W", "water": "W", "ash": "A", "carbon": "C", "hydrogen": "H",
                "oxygen": "O", "volatiles": "V", "volatile_matter": "V"}
    _ROW_LENGTH = 6
