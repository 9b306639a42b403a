#!/usr/bin/python3
"""Benchmark of the Python package: ufunc cost per element against the plain C++ loop, and
the scaling of a 10^7-state grid over dask.distributed worker processes.

    cmake --workflow --preset default
    PYTHONPATH=build/default/python /usr/bin/python3 bench/python_bench.py [--cpu 3]
        [--repetitions 7] [--workers 1,2,4,8] [--json bench/python_results.json]

Per element: boilerfn.h_tp on 10^6 liquid and 10^6 steam states and boilerfn.t_ph on 10^6
states, each timed in this process pinned to one CPU, interleaved with runs of the C++ loops
(build/default/bin/boilerfn_array_loop, pinned to the same CPU) over the same states: the
batch form, against which the ratio is taken, and the routine state by state; each figure is
the least of the repetitions. Scaling: h_tp, s_tp, v_tp and the T(p, h)
round trip of examples/python/grid_dask.py on its default grid (3163 x 3163 states), on a
LocalCluster of N single-threaded worker processes, wall time of the computation.
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import numpy as np

import boilerfn

ROOT = pathlib.Path(__file__).resolve().parent.parent
LOOP = ROOT / "build" / "default" / "bin" / "boilerfn_array_loop"


def states(n, seed=1):
    """Liquid (region 1), steam and (p, h) states of the benchmark."""
    rng = np.random.default_rng(seed)
    p_liquid = rng.uniform(1.0, 20.0, n)
    t_liquid = rng.uniform(10.0, 0.95 * boilerfn.tSat(p_liquid))
    p_steam = rng.uniform(0.1, 10.0, n)
    t_steam = rng.uniform(400.0, 600.0, n)
    t = rng.uniform(10.0, 790.0, n)
    p = rng.uniform(0.01, 90.0, n)
    h = boilerfn.h_tp(t, p)
    return {"h_tp liquid": ("h_tp", t_liquid, p_liquid), "h_tp steam": ("h_tp", t_steam, p_steam),
            "t_ph": ("t_ph", p, h)}


def cpp_loop(function, form, a, b, cpu, folder):
    path = pathlib.Path(folder) / f"{function}.bin"
    np.concatenate([a, b]).astype(np.float64).tofile(path)
    out = subprocess.run(["taskset", "-c", str(cpu), str(LOOP), function, form, str(path),
                          str(a.size)], check=True, capture_output=True, text=True).stdout.split()
    return float(out[0])


def ufunc_ns(function, a, b):
    out = np.empty_like(a)
    start = time.perf_counter()
    getattr(boilerfn, function)(a, b, out=out)
    return (time.perf_counter() - start) * 1e9 / a.size


def per_element(cpu, repetitions):
    os.sched_setaffinity(0, {cpu})
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        for name, (function, a, b) in states(1_000_000).items():
            cpp, scalar, python = [], [], []
            for _ in range(repetitions):  # interleaved
                cpp.append(cpp_loop(function, "batch", a, b, cpu, folder))
                scalar.append(cpp_loop(function, "scalar", a, b, cpu, folder))
                python.append(ufunc_ns(function, a, b))
            results[name] = {"cpp_ns": min(cpp), "cpp_scalar_ns": min(scalar),
                             "ufunc_ns": min(python), "ratio": min(python) / min(cpp)}
    os.sched_setaffinity(0, set(range(os.cpu_count())))
    return results


def scaling(workers):
    sys.path.insert(0, str(ROOT / "examples" / "python"))
    import grid_dask
    from dask.distributed import Client, LocalCluster, wait
    results = {}
    for n in workers:
        with LocalCluster(n_workers=n, threads_per_worker=1, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            t, p = grid_dask.grid(3163, 3163, 16)
            lazy = list(grid_dask.quantities(t, p).values())
            client.run(lambda: __import__("boilerfn"))  # import before the clock starts
            start = time.perf_counter()
            futures = client.persist(lazy)
            wait(futures)
            results[n] = time.perf_counter() - start
            del futures
    base = results[workers[0]] * workers[0]
    return {str(n): {"seconds": s, "speedup": base / s, "efficiency": base / s / n}
            for n, s in results.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpu", type=int, default=3)
    parser.add_argument("--repetitions", type=int, default=7)
    parser.add_argument("--workers", default="1,2,4,8")
    parser.add_argument("--json", type=pathlib.Path)
    args = parser.parse_args()
    report = {"per_element": per_element(args.cpu, args.repetitions)}
    print("| states | C++ batch ns | ufunc ns | ratio | C++ state by state ns |\n"
          "|---|---|---|---|---|")
    for name, r in report["per_element"].items():
        print(f"| {name} | {r['cpp_ns']:.1f} | {r['ufunc_ns']:.1f} | {r['ratio']:.3f} | "
              f"{r['cpp_scalar_ns']:.1f} |")
    if args.workers:
        report["scaling"] = scaling([int(n) for n in args.workers.split(",")])
        print("\n| worker processes | s | speed-up | speed-up / N |\n|---|---|---|---|")
        for n, r in report["scaling"].items():
            print(f"| {n} | {r['seconds']:.2f} | {r['speedup']:.2f} | {r['efficiency']:.2f} |")
    if args.json:
        args.json.write_text(json.dumps(report, indent=2) + "\n")


if __name__ == "__main__":
    main()
