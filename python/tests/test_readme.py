"""The README's Python section as a user follows it: the install command, then the example."""
import os
import pathlib
import re
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("BOILERFN_SOURCE_DIR", pathlib.Path(__file__).parents[2]))


def python_section():
    readme = (SOURCE / "README.md").read_text()
    return readme.split("\n## Python\n", 1)[1].split("\n## ", 1)[0]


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
