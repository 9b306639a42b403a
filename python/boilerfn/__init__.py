"""boilerfn: engineering functions for the design of steam boilers, as NumPy ufuncs.

Every user function of the library's current edition is ``boilerfn.NAME`` with its
catalogue name, its parameters in catalogue order and its units (°C, MPa, kJ/kg,
kJ/(kg·K), m³/kg, ...), and gives the calculation host's value bit for bit:

>>> import boilerfn
>>> print(boilerfn.h_tp(540, 13.5))
3437.999287706363

Functions of scalar arguments are ufuncs; those taking a fuel vector or a composition row
are generalized ufuncs whose composition is the last axis of an array. The legacy
edition (fuel compositions in percent) is `boilerfn.legacy`, the IF97 edition (water and
steam by IAPWS-IF97) `boilerfn.if97`; `catalogue` lists them all.

On top of the functions: `State`, a state of water and steam from any usual pair of its
properties, and `saturation`, the saturated states by pressure or temperature
(`boilerfn.states`); `Coal`, `FuelGas` and `Biomass`, fuels by the names of their
components (`boilerfn.fuels`); `boilerfn.balance`, the heat balance of a boiler;
`boilerfn.charts`, h–s and T–s charts; `boilerfn.units`, the functions with pint
quantities. Each takes an ``edition``, the module whose functions it calls.

>>> live = boilerfn.State(t=540, p=13.5)
>>> print(f"{live.h:.3f} kJ/kg, {live.phase}")
3437.999 kJ/kg, superheated steam
"""
from . import _build

__version__ = _build.version


def _wrong_interpreter(error):
    """The one-line advice when the extension cannot be loaded by this interpreter."""
    import sys
    try:
        import numpy
        here = f"{sys.executable} with NumPy {numpy.__version__}"
    except ImportError:
        here = f"{sys.executable}, which has no NumPy"
    return ImportError(
        f"boilerfn {__version__} is built for {_build.python} with NumPy {_build.numpy}, not for "
        f"{here}: run it with {_build.python}, or build it for this one "
        f"(python3 -m pip install --no-build-isolation ./python)")


try:
    import numpy as _numpy
    from . import _core
except ImportError as _error:
    raise _wrong_interpreter(_error) from None
del _numpy
from ._catalogue import catalogue
from ._errors import (CompositionWarning, RangeError, RangeWarning, UndefinedError,
                      UndefinedWarning, errstate, geterr, seterr)

globals().update(_core.ufuncs)

from .fuels import Biomass, Coal, FuelGas
from .states import State, saturation

# Not units: it needs pint, which `from boilerfn import *` must not.
__all__ = ["catalogue", "errstate", "geterr", "seterr", "RangeError", "RangeWarning",
           "UndefinedError", "UndefinedWarning", "State", "saturation", "Coal", "FuelGas",
           "Biomass", "CompositionWarning", "legacy", "if97", "charts", "balance",
           *_core.ufuncs]


def __getattr__(name):
    if name in ("legacy", "if97", "charts", "balance", "units"):
        import importlib
        return importlib.import_module(f".{name}", __name__)
    raise AttributeError(f"module 'boilerfn' has no attribute {name!r}")
