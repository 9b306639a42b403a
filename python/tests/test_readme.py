"""The README's Python section as a user follows it: the install command, then the example."""
import os
import pathlib
import re
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ.get("BOILERFN_SOURCE_DIR", pathlib.Path(__file__).parents[2]))


def python_section():
    """The Python quick start, beside the two commands at the top of the README."""
    readme = (SOURCE / "README.md").read_text()
    return readme.split("\n## Quick start\n", 1)[1].split("\n### Python\n", 1)[1].split(
        "\n## ", 1)[0]


def test_the_install_command_and_the_example_run_as_written(tmp_path):
    section = python_section()
    (install,) = re.findall(r"```sh\n(.*?)\n```", section, re.S)
    (example,) = re.findall(r"```python\n(.*?)\n```", section, re.S)
    assert len(example.splitlines()) == 5
    # A home of its own: the user install lands there, not in the tester's home.
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "PYTHONUSERBASE")}
    env["HOME"] = str(tmp_path)
    env["CMAKE_BUILD_PARALLEL_LEVEL"] = "6"  # a machine shared with other builds
    subprocess.run(install, shell=True, cwd=SOURCE, env=env, check=True,
                   stdout=subprocess.DEVNULL)
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    script = elsewhere / "example.py"
    script.write_text(example + "\n")
    run = subprocess.run(["/usr/bin/python3", str(script)], cwd=elsewhere, env=env, check=True,
                         capture_output=True, text=True)
    lines = run.stdout.splitlines()
    assert lines[0] == "3437.999287706363"
    assert lines[1].startswith("[1339.99963661 ")
    assert run.stdout.count("[") == 4  # the 2 x 4 rows of VspC, after the array of h
    where = subprocess.run(["/usr/bin/python3", "-c", "import boilerfn; print(boilerfn.__file__)"],
                           cwd=elsewhere, env=env, check=True, capture_output=True, text=True)
    assert where.stdout.startswith(str(tmp_path / ".local"))


def test_version_is_the_cmake_projects():
    import boilerfn
    project = re.search(r"project\(boilerfn VERSION ([0-9.]+)", (SOURCE / "CMakeLists.txt")
                        .read_text()).group(1)
    assert boilerfn.__version__ == project


def test_the_package_and_its_star_import_need_neither_pint_nor_pandas():
    # Where they are not installed: an import of them fails.
    absent = "import sys; sys.modules.update(pint=None, pandas=None); "
    star = subprocess.run([sys.executable, "-c", absent + "from boilerfn import *; "
                           "print(h_tp(540, 13.5), State(t=540, p=13.5).phase)"],
                          capture_output=True, text=True)
    assert star.stdout.split() == ["3437.999287706363", "superheated", "steam"], star.stderr
    units = subprocess.run([sys.executable, "-c", absent + "import boilerfn.units"],
                           capture_output=True, text=True)
    assert units.stderr.strip().splitlines()[-1].startswith(
        "ImportError: boilerfn.units needs pint (Debian: apt-get install python3-pint)")


def test_an_interpreter_without_numpy_is_told_which_to_use_in_one_line(tmp_path):
    # A Python of its own, without NumPy or setuptools: what another python3 first on PATH is.
    subprocess.run(["/usr/bin/python3", "-m", "venv", "--without-pip", str(tmp_path / "bare")],
                   check=True)
    python = str(tmp_path / "bare" / "bin" / "python3")
    env = dict(os.environ, PYTHONPATH=os.environ.get("PYTHONPATH", ""))
    imported = subprocess.run([python, "-c", "import boilerfn"], env=env, capture_output=True,
                              text=True)
    last = imported.stderr.strip().splitlines()[-1]
    assert imported.returncode != 0 and last.startswith("ImportError: boilerfn ")
    assert "is built for /usr/bin/python3 with NumPy" in last and "which has no NumPy" in last
    built = subprocess.run([python, "setup.py", "--version"], cwd=SOURCE / "python",
                           capture_output=True, text=True)
    assert built.returncode != 0
    assert built.stderr.strip() == (
        f"boilerfn: {python} has no numpy; build with the Python that has NumPy, e.g. "
        "Debian's: /usr/bin/python3 -m pip install --user --break-system-packages "
        "--no-build-isolation ./python")
