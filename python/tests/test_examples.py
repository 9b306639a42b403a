"""The Python examples: the example worksheet recomputed, and the dask grid on a cluster."""
import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest

from conftest import bits

SOURCE = pathlib.Path(os.environ.get("BOILERFN_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
EXAMPLES = SOURCE / "examples" / "python"


def number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def values(lines):
    """The values a worksheet prints, as text without units: that of each line, and the
    rows of each table."""
    out = []
    for line in lines:
        if line.startswith("#"):
            continue
        if all(number(x) for x in line.split()) and line.split():
            out.append(tuple(line.split()))
            continue
        for separator in (" = ", " := "):
            if separator in line:
                value = line.split(separator, 1)[1]
                value = value[:value.index("]") + 1] if value.startswith("[") else value.split()[0]
                if value.startswith("[") or number(value):
                    out.append(value)
                break
    return out


def test_boiler_example_prints_the_calculators_values_and_saves_its_chart(tmp_path):
    calculator = os.environ.get("BOILERFN_CALCULATOR")
    if not calculator:
        pytest.skip("BOILERFN_CALCULATOR names no calculator")
    chart, ts_chart = tmp_path / "mollier.png", tmp_path / "ts_chart.png"
    python = subprocess.run([sys.executable, str(EXAMPLES / "boiler.py"), "--chart", str(chart),
                             "--ts-chart", str(ts_chart)],
                            check=True, capture_output=True, text=True).stdout.splitlines()
    worksheet = subprocess.run([calculator, str(SOURCE / "examples" / "boiler.bfw")], check=True,
                               capture_output=True, text=True).stdout.splitlines()
    assert values(python) == values(worksheet) and len(values(python)) > 50
    for png in (chart, ts_chart):
        assert png.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"


def test_the_dask_grid_on_two_worker_processes_is_the_serial_grid(tmp_path):
    pytest.importorskip("distributed")
    sys.path.insert(0, str(EXAMPLES))
    try:
        import grid_dask
    finally:
        sys.path.pop(0)
    out = tmp_path / "grid.npy"
    grid_dask.main(["--nt", "60", "--np", "50", "--chunk-rows", "7", "--workers", "2",
                    "--out", str(out)])
    t = np.linspace(0.01, 800.0, 60)[:, None]
    p = np.geomspace(0.001, 100.0, 50)[None, :]
    serial = grid_dask.quantities(t, p)
    got = np.load(out)
    assert got.shape == (4, 60, 50)
    for k, name in enumerate(grid_dask.QUANTITIES):
        assert np.array_equal(bits(got[k]), bits(serial[name])), name


def test_the_boiler_example_writes_its_charts_to_the_working_directory(tmp_path):
    docs = {p: p.stat().st_mtime_ns for p in (SOURCE / "docs").glob("*.png")}
    subprocess.run([sys.executable, str(EXAMPLES / "boiler.py")], cwd=tmp_path, check=True,
                   capture_output=True)
    assert sorted(p.name for p in tmp_path.iterdir()) == ["mollier.png", "ts_chart.png"]
    assert {p: p.stat().st_mtime_ns for p in (SOURCE / "docs").glob("*.png")} == docs
