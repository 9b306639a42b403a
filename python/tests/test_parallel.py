"""dask and xarray arguments, and calls from several threads: the serial bits every time."""
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import boilerfn

from conftest import bits

da = pytest.importorskip("dask.array")
xr = pytest.importorskip("xarray")

# An array, not a list: dask takes the first argument of a generalized ufunc as its sample.
COAL = np.array([0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])


def states(n, seed):
    rng = np.random.default_rng(seed)
    return rng.uniform(1.0, 799.0, n), rng.uniform(0.001, 99.0, n)


def test_dask_arrays_give_lazy_dask_arrays_of_the_serial_values():
    t, p = states(10_000, 1)
    dt, dp = da.from_array(t, chunks=1000), da.from_array(p, chunks=2500)
    lazy = boilerfn.h_tp(dt, dp)
    assert isinstance(lazy, da.Array)
    assert np.array_equal(bits(lazy.compute()), bits(boilerfn.h_tp(t, p)))
    # A generalized ufunc on dask: one composition against a chunked excess-air ratio.
    f = np.linspace(1.0, 2.0, 100)
    df = da.from_array(f, chunks=30)
    lazy = boilerfn.VO2(df, COAL)
    assert isinstance(lazy, da.Array)
    assert np.array_equal(bits(lazy.compute()), bits(boilerfn.VO2(f, COAL)))
    # dask takes no fixed output dimension from a signature: a row result goes through
    # apply_gufunc with the size of its row.
    rows = da.apply_gufunc(boilerfn.VspC, "(n),()->(k)", COAL, df, output_sizes={"k": 4},
                           output_dtypes=float)
    assert np.array_equal(bits(rows.compute()), bits(boilerfn.VspC(COAL, f)))


COMPOSITIONS = {"VspC": COAL, "VspG": [0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0],
                "VspB": [0.20, 0.01, 0.50, 0.06, 0.44, 0.82],
                "XBspec": [0.20, 0.01, 0.50, 0.06, 0.44, 0.82]}


@pytest.mark.parametrize("edition", ["current", "legacy", "if97"])
@pytest.mark.parametrize("name", sorted(COMPOSITIONS))
def test_the_docstring_of_a_row_result_gives_its_dask_call(edition, name):
    # Called with dask arrays directly, a row result fails inside dask (which reads no fixed
    # output size from a signature); the call its docstring names gives the serial bits.
    import importlib
    import re
    import dask
    module = importlib.import_module("boilerfn" if edition == "current" else f"boilerfn.{edition}")
    ufunc = getattr(module, name)
    (call,) = re.findall(r"``(dask\.array\.apply_gufunc\(.*?\))``", ufunc.__doc__)
    row = boilerfn._catalogue.row_of(name, edition)
    scalars = np.linspace(1.0, 1.4, 5)
    args = [np.asarray(COMPOSITIONS[name]) if p["kind"] != "scalar" else scalars
            for p in row["parameters"]]
    names = {p["name"]: a if p["kind"] != "scalar" else da.from_array(a, chunks=2)
             for p, a in zip(row["parameters"], args)}
    lazy = eval(call, {"dask": dask, "boilerfn": importlib.import_module("boilerfn"), **names})
    assert np.array_equal(bits(lazy.compute()), bits(ufunc(*args)))


def test_dataarrays_keep_their_coordinates_lazily_with_dask():
    t = xr.DataArray(np.linspace(100.0, 600.0, 6), dims="t", coords={"t": np.arange(6)})
    p = xr.DataArray([1.0, 10.0], dims="p")
    h = boilerfn.h_tp(t, p)
    assert isinstance(h, xr.DataArray) and h.dims == ("t", "p")
    assert np.array_equal(h.values, boilerfn.h_tp(t.values[:, None], p.values))
    lazy = boilerfn.h_tp(t.chunk(2), p)
    assert isinstance(lazy.data, da.Array)
    assert np.array_equal(bits(lazy.compute().values), bits(h.values))


def test_dataarray_attributes_and_compositions_as_the_readme_says():
    t = xr.DataArray([300.0, 500.0], dims="t", attrs={"units": "degC"})
    p = xr.DataArray([10.0, 13.5], dims="t", attrs={"units": "MPa"})
    # xarray's choice, outside the ufunc: the attributes of the first DataArray argument.
    assert boilerfn.h_tp(t, p).attrs == t.attrs and boilerfn.h_tp(540.0, p).attrs == p.attrs
    with xr.set_options(keep_attrs=False):
        assert boilerfn.h_tp(t, p).attrs == {}
    assert xr.apply_ufunc(boilerfn.h_tp, t, p).attrs == {}
    fuel = xr.DataArray(COAL, dims="component")
    f = xr.DataArray([1.1, 1.2, 1.3], dims="f")
    v = xr.apply_ufunc(boilerfn.VO2, f, fuel, input_core_dims=[[], ["component"]])
    assert v.dims == ("f",) and np.array_equal(bits(v), bits(boilerfn.VO2(f.values, COAL)))
    rows = xr.apply_ufunc(boilerfn.VspC, fuel, f, input_core_dims=[["component"], []],
                          output_core_dims=[["gas"]])
    assert rows.dims == ("f", "gas") and np.array_equal(bits(rows), bits(boilerfn.VspC(COAL, f.values)))


def test_threads_give_the_serial_bits():
    t, p = states(20_000, 2)
    h = np.array([300.0, 1000.0, 2500.0, 3000.0, 3500.0])[np.arange(20_000) % 5]
    serial = [boilerfn.h_tp(t, p), boilerfn.t_ph(p, h), boilerfn.Lambda(t, p)]
    chunks = np.array_split(np.arange(t.size), 16)

    def part(i):
        c = chunks[i]
        return [boilerfn.h_tp(t[c], p[c]), boilerfn.t_ph(p[c], h[c]), boilerfn.Lambda(t[c], p[c])]

    with ThreadPoolExecutor(8) as pool:
        parts = list(pool.map(part, range(len(chunks))))
    for k in range(3):
        assert np.array_equal(bits(np.concatenate([q[k] for q in parts])), bits(serial[k]))


def test_the_loops_release_the_gil():
    # A thread that watches the output of one long ufunc call from the main thread: it can
    # see the output partly written only while the loop runs without the GIL (counting
    # between the call's start and its end proves nothing: the counting thread also gets
    # the GIL after the call, before the main thread reads its count).
    import threading
    p = np.full(1_000_000, 10.0)
    h = np.full(p.size, 3000.0)
    out = np.full(p.size, np.nan)
    started, done, seen = threading.Event(), threading.Event(), []

    def watch():
        started.set()
        while not done.is_set():
            if not np.isnan(out[0]) and np.isnan(out[-1]):
                seen.append(True)
                return

    worker = threading.Thread(target=watch)
    worker.start()
    started.wait()
    boilerfn.t_ph(p, h, out=out)
    done.set()
    worker.join()
    assert seen
