"""The type stubs: made from the catalogue, with its parameter names, and they type-check."""
import ast
import os
import pathlib
import runpy
import shutil
import subprocess
import sys
import types

import pytest

import boilerfn

SOURCE = pathlib.Path(os.environ.get("BOILERFN_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
PACKAGE = pathlib.Path(boilerfn.__file__).parent


def make_stubs():
    """python/tools/make_stubs.py as a module."""
    return types.SimpleNamespace(**runpy.run_path(str(SOURCE / "python" / "tools" /
                                                      "make_stubs.py")))


def test_the_committed_stubs_are_those_the_catalogue_gives():
    for file, text in make_stubs().stubs().items():
        committed = SOURCE / "python" / "boilerfn" / file
        assert committed.read_text() == text, (
            f"{file} differs from the catalogue: run PYTHONPATH=build/default/python "
            "/usr/bin/python3 python/tools/make_stubs.py")
    assert (SOURCE / "python" / "boilerfn" / "py.typed").exists()
    assert (PACKAGE / "py.typed").exists() and (PACKAGE / "__init__.pyi").exists()


@pytest.mark.parametrize("stub, edition", [("__init__.pyi", "current"),
                                           ("legacy.pyi", "legacy")])
def test_every_function_has_its_catalogue_parameters_and_docstring(stub, edition):
    tree = ast.parse((PACKAGE / stub).read_text())
    functions = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            functions.setdefault(node.name, node)  # the first overload carries the docstring
    for row in boilerfn.catalogue(edition):
        node = functions[row["name"]]
        assert [a.arg for a in node.args.posonlyargs] == [p["name"] for p in row["parameters"]]
        doc = ast.get_docstring(node)
        assert doc.startswith(f"{row['name']}({', '.join(p['name'] for p in row['parameters'])})")
        assert row["summary"][1:] in doc and row["reference"][1:] in doc
    assert set(functions) - {r["name"] for r in boilerfn.catalogue(edition)} == set()


MYPY = shutil.which("mypy")

# A user's code, checked as strictly as calls go: every call must have a typed signature.
USE = '''# mypy: disallow-untyped-calls
import numpy as np
import numpy.typing as npt

import boilerfn
from boilerfn import units

h: float = boilerfn.h_tp(540, 13.5)
grid: npt.NDArray[np.float64] = boilerfn.h_tp(np.linspace(300.0, 600.0, 4), 13.5)
row: npt.NDArray[np.float64] = boilerfn.VspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1.2)
coal = boilerfn.Coal(W=0.1, A=0.2, C=0.56, H=0.04, O=0.08, S=0.01, N=0.01, a=0.9)
volume: float = boilerfn.legacy.V0Air(coal)
state = boilerfn.State(p=13.5, h=h)
q = units.h_tp(units.ureg.Quantity(540, "degC"), 13.5 * units.ureg.MPa)
'''

MISUSE = '''import boilerfn

boilerfn.h_tp(540)
boilerfn.legacy.VSO2(1.2, [0.1] * 8)
boilerfn.units.h_tp(t=1)
'''


@pytest.mark.skipif(MYPY is None, reason="mypy is not installed")
def test_the_package_and_its_stubs_type_check_and_catch_a_users_mistakes(tmp_path):
    """The package is checked as what the user's code imports (its stubs, its modules)."""
    (tmp_path / "use.py").write_text(USE)
    (tmp_path / "misuse.py").write_text(MISUSE)
    checked = subprocess.run(
        [MYPY, "--python-executable", sys.executable, "--cache-dir", str(tmp_path / "cache"),
         "--ignore-missing-imports", "use.py", "misuse.py"], cwd=tmp_path,
        capture_output=True, text=True, env={**os.environ, "MYPYPATH": str(PACKAGE.parent)})
    errors = [line for line in checked.stdout.splitlines() if ": error:" in line]
    assert all(line.startswith("misuse.py:") for line in errors), checked.stdout
    assert [line.split(":")[1] for line in errors] == ["3", "4", "5", "5"], checked.stdout
    assert 'No overload variant of "h_tp" matches argument type "int"' in errors[0]
    assert 'Module has no attribute "VSO2"' in errors[1]
    assert 'Missing positional argument "p" in call to "h_tp"' in errors[2]
    assert 'Argument "t" to "h_tp" has incompatible type "int"; expected "Quantity' in errors[3]
