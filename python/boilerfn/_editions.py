"""The editions of the library as the Python layer takes them: a module of ufuncs.

Every function of the layer (states, fuels, the heat balance, charts, units) takes an
``edition`` argument: the module whose ufuncs it calls (`boilerfn`, `boilerfn.legacy` or
another edition's module), or its name. Nothing else differs between editions here: the
layer asks the edition's own functions for every value.
"""
import importlib

import numpy as np

__all__ = ["Edition", "edition_of"]

# Module of each edition, by the name the extension modules give themselves, and the
# extension module whose ufuncs it holds.
_MODULES = {"current": "boilerfn", "legacy": "boilerfn.legacy", "if97": "boilerfn.if97"}
_EXTENSIONS = {"current": "boilerfn._core", "legacy": "boilerfn._legacy",
               "if97": "boilerfn._if97"}


class Edition:
    """One edition: its name, its module and its ufuncs by catalogue name."""

    def __init__(self, name, module):
        self.name = name
        self.module = module
        self.ufuncs = {n: f for n, f in vars(module).items() if isinstance(f, np.ufunc)}
        # The ufuncs that solve a state once for all its properties, by pair ("ph", ...).
        self.states = getattr(importlib.import_module(_EXTENSIONS[name]), "states", {})
        self._rows = None

    def __getattr__(self, function):
        try:
            return self.ufuncs[function]
        except KeyError:
            raise AttributeError(f"the {self.name} edition has no function {function!r}") \
                from None

    def has(self, function):
        return function in self.ufuncs

    def admits(self, function, *arguments):
        """Where the range checks of `function` admit its scalar arguments."""
        admitted = True
        for parameter, value in zip(self.row(function)["parameters"], arguments):
            if parameter.get("range") is not None:
                lo, hi = parameter["range"]
                admitted = admitted & (value >= lo) & (value <= hi)
        return admitted

    def row(self, function):
        """The catalogue row of `function` in this edition."""
        if self._rows is None:
            from ._catalogue import catalogue
            self._rows = {r["name"]: r for r in catalogue(self.name)}
        return self._rows[function]

    def __reduce__(self):  # pickled by name (a State, a fuel), as a module is imported
        return edition_of, (self.name,)

    def __repr__(self):
        return f"<boilerfn edition {self.name!r}>"


_cache = {}


def edition_of(edition=None):
    """The `Edition` of a module (`boilerfn`, `boilerfn.legacy`, ...), a name or None.

    Parameters
    ----------
    edition : module, str, Edition or None
        None is the current edition.
    """
    if isinstance(edition, Edition):
        return edition
    if edition is None:
        edition = "current"
    if isinstance(edition, str):
        if edition not in _MODULES:
            raise ValueError(f"edition must be one of {sorted(_MODULES)}, not {edition!r}")
        name, module = edition, importlib.import_module(_MODULES[edition])
    else:
        module = edition
        names = {m: n for n, m in _MODULES.items()}
        name = names.get(getattr(module, "__name__", None))
        if name is None:
            raise TypeError(f"edition must be a boilerfn edition module or its name, not "
                            f"{edition!r}")
    if name not in _cache:
        _cache[name] = Edition(name, module)
    return _cache[name]


def loaded_editions():
    """The editions whose modules are imported, for telling which edition a ufunc is of."""
    import sys
    return [edition_of(n) for n, m in _MODULES.items() if m in sys.modules]
