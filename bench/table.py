#!/usr/bin/env python3
"""Markdown table of a benchmark run (Google Benchmark JSON, medians of repetitions).

Usage: bench/table.py run.json [before.json]

Columns: ns per call, region-equation evaluations per call, ns per evaluation, the time
scaled to a 2.7 GHz clock and the target of the issue. The clock of the run is taken from the
reference kernel: 1000 dependent multiplications, 3 cycles each on the CPUs measured here.
"""
import json
import re
import sys

REFERENCE = "reference 1000 dependent multiplications"
REFERENCE_CYCLES = 3000.0
REFERENCE_GHZ = 2.7

# ns per call of the first reference column of the issue, at 2.7 GHz, and the factor allowed.
H = {"liquid": 214, "steam": 249, "dense": 1654, "hot": 258}
S = {"liquid": 335, "steam": 489}
TPH = {"liquid": 2396, "steam": 2476, "wet": 1033, "dense": 2612}
TPS = {"liquid": 3663, "steam": 4526, "wet": 2658, "dense": 4346}
KIND = {"1": "liquid", "11": "liquid", "12": "liquid", "22": "steam", "4": "hot",
        "21": "dense", "23": "dense", "31": "dense", "32": "dense",
        "5": "wet", "6": "wet", "7": "wet"}


def target(name):
    routine, _, group = name.partition("/")
    code = re.sub(r"^(region|wet) ", "", group)
    kind = KIND.get(code, group)
    if routine.startswith(("h_tp", "v_tp")):
        return 2 * H[kind] if kind in H else None
    if routine.startswith("s_tp"):
        return 2 * S[kind] if kind in S else None
    if routine.startswith("Cp"):
        return 4 * H[kind] if kind in H else None
    if routine.startswith(("t_ph", "s_ph")):
        return 3 * TPH.get("steam" if kind == "hot" else kind, 0) or None
    if routine.startswith(("t_ps", "h_ps")):
        return 3 * TPS.get("steam" if kind == "hot" else kind, 0) or None
    if routine.startswith("pSat"):
        return 1.5 * 43
    if routine.startswith("tSat"):
        return 1.5 * 21
    if routine.startswith("Visc viscosityTP"):
        return 2 * {"liquid": 343, "steam": 387}[kind]
    if routine.startswith("Lambda"):
        return 2 * {"liquid": 2397, "steam": 3716}[kind]
    return None


def medians(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            runs[b.get("run_name", b["name"])] = (b["cpu_time"], b.get("evals", 0.0))
    return runs


def main():
    after = medians(sys.argv[1])
    before = medians(sys.argv[2]) if len(sys.argv) > 2 else None
    scale = {}
    for label, run in (("after", after), ("before", before)):
        if run:
            ghz = REFERENCE_CYCLES / run[REFERENCE][0]
            scale[label] = ghz / REFERENCE_GHZ
            print(f"{label}: reference kernel {run[REFERENCE][0]:.0f} ns, about {ghz:.2f} GHz")
    head = "| call / states | "
    head += "before ns | before evals | " if before else ""
    head += "ns | evals | ns/eval | ns at 2.7 GHz | target at 2.7 GHz |"
    print()
    print(head)
    print("|" + "---|" * (head.count("|") - 1))
    for name, (ns, evals) in after.items():
        if name == REFERENCE:
            continue
        row = f"| {name} | "
        if before:
            b = before.get(name)
            row += f"{b[0]:.0f} | {b[1]:.1f} | " if b else "– | – | "
        per = f"{ns / evals:.0f}" if evals else "–"
        goal = target(name)
        scaled = ns * scale["after"]
        mark = "" if goal is None else (" ✓" if scaled <= goal else " ✗")
        row += f"{ns:.0f} | {evals:.1f} | {per} | {scaled:.0f}{mark} | "
        row += f"{goal:.0f} |" if goal else "– |"
        print(row)


if __name__ == "__main__":
    main()
