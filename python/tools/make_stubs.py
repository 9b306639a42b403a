#!/usr/bin/python3
"""Writes the type stubs of the package from the catalogue of each edition.

Each user function becomes a typed signature with the catalogue's parameter names, so that
an editor shows ``h_tp(t, p)`` with its docstring (that of the ufunc, with units, ranges,
the function's source and an example); ``boilerfn.units`` gets the same functions on pint
quantities. Run with the built package on the path:

    PYTHONPATH=build/default/python /usr/bin/python3 python/tools/make_stubs.py [--check]

``--check`` writes nothing and exits 1 when a committed stub differs from what the
catalogue gives (the test suite runs the same comparison).
"""
import argparse
import keyword
import pathlib
import sys

import boilerfn

PACKAGE = pathlib.Path(__file__).resolve().parents[1] / "boilerfn"
HEADER = ("# Generated from the catalogue by python/tools/make_stubs.py: do not edit by hand,\n"
          "# run it again when the catalogue changes.\n")
# The stub of each edition's module.
EDITIONS = {"current": "__init__.pyi", "legacy": "legacy.pyi", "if97": "if97.pyi"}

IMPORTS = """from collections.abc import Sequence
from typing import Any, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray
"""

PACKAGE_IMPORTS = """
from . import balance as balance
from . import charts as charts
from . import fuels as fuels
from . import if97 as if97
from . import legacy as legacy
from . import states as states
from . import units as units
from ._catalogue import catalogue as catalogue
from ._errors import RangeError as RangeError
from ._errors import RangeWarning as RangeWarning
from ._errors import UndefinedError as UndefinedError
from ._errors import UndefinedWarning as UndefinedWarning
from ._errors import errstate as errstate
from ._errors import geterr as geterr
from ._errors import seterr as seterr
from .fuels import Biomass as Biomass
from .fuels import Coal as Coal
from .fuels import CompositionWarning as CompositionWarning
from .fuels import FuelGas as FuelGas
from .states import State as State
from .states import saturation as saturation
"""

TYPES = """
from .fuels import Fuel

# A composition: a named fuel, or a row of its components in the library's order.
_Composition = Fuel | Sequence[float]
"""


def docstring(text, indent="    "):
    """A docstring literal of `text`, indented."""
    text = text.replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    lines = text.strip("\n").splitlines()
    body = "\n".join(indent + line if line else "" for line in lines)
    return f'{indent}"""{body.lstrip()}\n{indent}"""'


def names(row):
    result = []
    for p in row["parameters"]:
        name = p["name"]
        result.append(name + "_" if keyword.iskeyword(name) else name)
    return result


def ufunc_doc(function):
    """The ufunc's docstring without the signature NumPy puts first (x1, x2, ...)."""
    lines = function.__doc__.splitlines()
    return "\n".join(lines[2:] if lines and "(x" in lines[0] else lines)


def ufunc_stub(row, function):
    """Two overloads of a function with a scalar result (of scalars a scalar, typed Any as
    NumPy types the scalars of its ufuncs; of arrays an array), one of a row result."""
    params = names(row)
    composition = row["composition_index"]
    kwargs = "out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any"
    doc = docstring(ufunc_doc(function), "    ")
    if row["result_columns"]:
        args = ", ".join(f"{n}: _Composition | ArrayLike" if k == composition else
                         f"{n}: ArrayLike" for k, n in enumerate(params))
        return (f"def {row['name']}({args}, /, {kwargs}) -> NDArray[np.float64]:\n{doc}\n")
    one = ", ".join(f"{n}: _Composition" if k == composition else f"{n}: float"
                    for k, n in enumerate(params))
    many = ", ".join(f"{n}: _Composition | ArrayLike" if k == composition else
                     f"{n}: ArrayLike" for k, n in enumerate(params))
    return (f"@overload\ndef {row['name']}({one}, /) -> Any:\n{doc}\n"
            f"@overload\ndef {row['name']}({many}, /, {kwargs}) -> NDArray[np.float64]: ...\n")


def edition_stub(edition, module):
    rows = boilerfn.catalogue(edition)
    parts = [HEADER, docstring(module.__doc__, "").strip() + "\n", IMPORTS]
    if edition == "current":
        parts.append(PACKAGE_IMPORTS)
    parts.append(TYPES)
    parts.append("\n__all__: list[str]\n")
    for row in rows:
        parts.append("\n\n" + ufunc_stub(row, getattr(module, row["name"])))
    return "".join(parts)


def units_stub():
    from boilerfn import units
    parts = [HEADER, docstring(units.__doc__, "").strip() + "\n", IMPORTS, """
from pint import Quantity

from .fuels import Fuel

_Composition = Fuel | Sequence[float]
# A dimensionless argument: a plain number or a dimensionless quantity.
_Number = Quantity | ArrayLike

ureg: Any


def functions(edition: Any = ...) -> Any: ...
"""]
    for row in boilerfn.catalogue("current"):
        params = []
        for k, (name, p) in enumerate(zip(names(row), row["parameters"])):
            kind = ("_Composition | ArrayLike" if k == row["composition_index"] else
                    "_Number" if p["unit"] == "" else "Quantity")
            params.append(f"{name}: {kind}")
        result = "tuple[Quantity, Quantity]" if row["name"] == "VspB" else "Quantity"
        doc = docstring(getattr(units, row["name"]).__doc__, "    ")
        parts.append(f"\n\ndef {row['name']}({', '.join(params)}) -> {result}:\n{doc}\n")
    return "".join(parts)


# The extension modules, whose contents the stubs above declare.
EXTENSION = HEADER + """from typing import Any


def __getattr__(name: str) -> Any: ...
"""


def stubs():
    """{file name: text} of every stub."""
    import boilerfn.if97
    import boilerfn.legacy
    modules = {"current": boilerfn, "legacy": boilerfn.legacy, "if97": boilerfn.if97}
    texts = {file: edition_stub(edition, modules[edition]) for edition, file in EDITIONS.items()}
    texts["units.pyi"] = units_stub()
    for extension in ("_core.pyi", "_legacy.pyi", "_if97.pyi"):
        texts[extension] = EXTENSION
    return texts


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed stubs, write nothing")
    check = parser.parse_args(argv).check
    differ = []
    for file, text in stubs().items():
        path = PACKAGE / file
        if check:
            if not path.exists() or path.read_text() != text:
                differ.append(file)
        else:
            path.write_text(text)
    if not check:
        (PACKAGE / "py.typed").touch()
    if differ:
        print(f"stubs that differ from the catalogue: {', '.join(differ)}; run "
              "python/tools/make_stubs.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
