#!/usr/bin/env python3
"""Markdown table of the IF97 core against the current edition (bench/if97_bench.cpp).

Usage: bench/if97_table.py run.json [run2.json ...]

Each row of the benchmark runs for both in one program ("current ROW" and "if97 ROW", the
repetitions interleaved). The ratio if97 / current of the medians in the same run is free of
the clock of the machine; it is converted to ns at 3.21 GHz by the figure of the current
edition in the run of the IF97 targets, and the target of a row is 0.8 times the time of the
C++ IF97 header in that run (1.0 times in region 3, the dense rows). Of several runs, each
row shows the median of its ratios.
"""
import json
import statistics
import sys

# ns per call at 3.21 GHz in the run of the targets: the C++ IF97 header, and the current
# edition, by row.
HEADER = {
    "h liquid": 192, "v liquid": 190, "s liquid": 326, "cp liquid": 206,
    "h steam": 254, "v steam": 227, "s steam": 487, "cp steam": 295,
    "h dense": 1554, "v dense": 1208, "s dense": 1680, "cp dense": 2094,
    "h hot": 233, "v hot": 208, "s hot": 466, "cp hot": 273,
    "T(p, h) liquid": 2197, "T(p, h) steam": 2424, "T(p, h) wet": 1027, "T(p, h) dense": 2471,
    "T(p, s) liquid": 3414, "T(p, s) steam": 4237, "T(p, s) wet": 2569, "T(p, s) dense": 4035,
    "p_sat": 35.4, "T_sat": 17.8,
    "viscosity liquid": 355, "viscosity steam": 394, "viscosity dense": 1362,
    "conductivity liquid": 2288, "conductivity steam": 3511, "conductivity dense": 3387,
}
CURRENT = {
    "h liquid": 122, "v liquid": 102, "s liquid": 122, "cp liquid": 293,
    "h steam": 418, "v steam": 355, "s steam": 403, "cp steam": 880,
    "h dense": 991, "v dense": 824, "s dense": 974, "cp dense": 1931,
    "h hot": 409, "v hot": 351, "s hot": 393, "cp hot": 826,
    "T(p, h) liquid": 599, "T(p, h) steam": 3097, "T(p, h) wet": 480, "T(p, h) dense": 5195,
    "T(p, s) liquid": 548, "T(p, s) steam": 2973, "T(p, s) wet": 461, "T(p, s) dense": 5082,
    "p_sat": 47.8, "T_sat": 14.1,
    "viscosity liquid": 142, "viscosity steam": 391, "viscosity dense": 863,
    "conductivity liquid": 1322, "conductivity steam": 1310, "conductivity dense": 2314,
}


def factor(row):
    """The target as a multiple of the header's time: 1.0 in region 3, 0.8 elsewhere."""
    return 1.0 if row.endswith("dense") else 0.8


def medians(path):
    """{benchmark name: median ns} of one run, from its repetitions."""
    times = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        times.setdefault(b["run_name"], []).append(b["real_time"])
    return {name: statistics.median(t) for name, t in times.items()}


def main(paths):
    runs = [medians(p) for p in paths]
    print("| row | current, ns | IF97, ns | IF97 / current | IF97 converted, ns at 3.21 GHz "
          "| IF97 header, ns | target, ns | |")
    print("|---|---|---|---|---|---|---|---|")
    missed = 0
    for row, header in HEADER.items():
        pairs = [(r[f"current {row}"], r[f"if97 {row}"]) for r in runs
                 if f"current {row}" in r and f"if97 {row}" in r]
        if not pairs:
            continue
        ratio = statistics.median(i / c for c, i in pairs)
        current, if97 = min(pairs, key=lambda pair: abs(pair[1] / pair[0] - ratio))
        converted = ratio * CURRENT[row]
        target = factor(row) * header
        ok = converted <= target
        missed += not ok
        print(f"| {row} | {current:.4g} | {if97:.4g} | {ratio:.3f} | {converted:.4g} | "
              f"{header:g} | {target:.4g} | {'✓' if ok else '✗'} |")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
