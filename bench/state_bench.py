#!/usr/bin/python3
"""Benchmark of boilerfn.State: eight properties of (p, h) states against one t_ph.

    cmake --workflow --preset default
    PYTHONPATH=build/default/python /usr/bin/python3 bench/state_bench.py [--cpu 3]
        [--states 100000] [--repetitions 7]

On the same random (p, h) states (10^5 by default: compressed liquid, wet steam, steam and
supercritical fluid over the whole range, a quarter of them wet) it times, interleaved and
pinned to one CPU: ``t_ph`` alone, and a ``State(p=p, h=h)`` whose t, s, v, x, cp,
viscosity, conductivity and ρ are all read, for the current edition and for its legacy twin,
on all the states and on those of each phase. Each figure is the least of the repetitions,
in ns per state; the ratio is the State's over t_ph's.
"""
import argparse
import os
import time

import numpy as np

import boilerfn
import boilerfn.legacy

PROPERTIES = ("t", "s", "v", "x", "cp", "viscosity", "conductivity", "rho")


def states(n, seed=1):
    rng = np.random.default_rng(seed)
    t = rng.uniform(1.0, 790.0, n)
    p = np.exp(rng.uniform(np.log(0.002), np.log(90.0), n))
    h = boilerfn.h_tp(t, p)
    wet = rng.random(n) < 0.25  # a quarter of them wet
    p_wet = np.exp(rng.uniform(np.log(0.002), np.log(21.0), n))
    saturated = boilerfn.saturation(p=p_wet)
    x = rng.random(n)
    h_wet = saturated.liquid.h + x * saturated.latent_heat
    return np.where(wet, p_wet, p), np.where(wet, h_wet, h)


def t_ph(edition, p, h):
    out = np.empty_like(p)
    start = time.perf_counter()
    edition.t_ph(p, h, out=out)
    return time.perf_counter() - start


def state(edition, p, h):
    start = time.perf_counter()
    s = boilerfn.State(p=p, h=h, edition=edition)
    for name in PROPERTIES:
        getattr(s, name)
    return time.perf_counter() - start


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpu", type=int, default=3)
    parser.add_argument("--states", type=int, default=100_000)
    parser.add_argument("--repetitions", type=int, default=7)
    arguments = parser.parse_args(argv)
    os.sched_setaffinity(0, {arguments.cpu})
    p, h = states(arguments.states)
    print(f"{arguments.states} (p, h) states, CPU {arguments.cpu}, least of "
          f"{arguments.repetitions} interleaved repetitions, ns per state")
    phase = boilerfn.State(p=p, h=h).phase
    subsets = {"all": np.ones(p.size, bool),
               "liquid": phase == "compressed liquid", "wet": phase == "wet steam",
               "steam": np.isin(phase, ("superheated steam", "supercritical fluid"))}
    print(f"{'edition':<10} {'states':<8} {'t_ph':>10} {'State, 8 properties':>22} {'ratio':>8}")
    for edition in (boilerfn, boilerfn.legacy):
        name = edition.__name__.replace("boilerfn.", "").replace("boilerfn", "current")
        for subset, where in subsets.items():
            pp, hh = p[where], h[where]
            one, eight = [], []
            with boilerfn.errstate(range="ignore"):
                for _ in range(arguments.repetitions):
                    one.append(t_ph(edition, pp, hh))
                    eight.append(state(edition, pp, hh))
            a, b = min(one) * 1e9 / pp.size, min(eight) * 1e9 / pp.size
            print(f"{name:<10} {subset:<8} {a:10.1f} {b:22.1f} {b / a:8.2f}")


if __name__ == "__main__":
    main()
