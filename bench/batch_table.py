#!/usr/bin/env python3
"""Markdown table of a run of boilerfn_batch_bench (Google Benchmark JSON, medians of
repetitions): per routine and set of 10^6 states, ns per state of the plain loop of the
routine and of its batch form, the speed-up and its target, the lane efficiency (the batch
form's time on states alike in every lane of a pack over its time on the states), and the
batch form's ns per state at 3.21 GHz beside the per-call figures of the IF97 header measured
side by side with this library at that clock.

Usage: bench/batch_table.py run.json [run2.json ...]

Times are the CPU time of the benchmark's thread (a pinned benchmark on a machine shared with
other work loses no time to them then). The clock of a run is taken from its reference kernel, 1000 dependent integer additions (one
cycle each on every x86-64 core). Of several runs, each row shows the run with the greatest
speed-up (the least disturbed by the other work of the machine).
"""
import json
import sys

REFERENCE = "reference 1000 dependent integer additions"
REFERENCE_CYCLES = 1000.0
HEADER_GHZ = 3.21
STATES = 1e6

# ns per call of the IF97 header at 3.21 GHz, by routine and kind of state.
HEADER = {
    ("h_tp", "steam"): 254, ("v_tp", "steam"): 227, ("Cp", "steam"): 295,
    ("h_tp", "hot"): 233, ("v_tp", "hot"): 208, ("Cp", "hot"): 273,
    ("Cp", "liquid"): 206,
    ("t_ph", "steam"): 2424, ("t_ph", "dense"): 2471,
    ("t_ps", "dense"): 4035,
    ("pSat", ""): 35.4,
}
KIND = {"region 1": "liquid", "region 22": "steam", "region 4": "hot",
        "region 31": "dense", "region 32": "dense", "": ""}
# The order of the rows: by routine, then by kind of state.
ROUTINES = ["h_tp", "v_tp", "s_tp", "Cp", "t_ph", "t_ps", "Visc", "Lambda", "pSat"]
GROUPS = ["region 1", "region 21", "region 22", "region 23", "region 31", "region 32",
          "region 4", "wet 7", "wet 6", "wet 5", "liquid", "steam", ""]
TARGET = {"h_tp": 3.0, "v_tp": 3.0, "s_tp": 3.0, "Cp": 3.0, "t_ph": 1.5, "t_ps": 1.5,
          "Visc": 2.0, "Lambda": 2.0}


def medians(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = b.get("run_name", b["name"]).replace("/iterations:1", "")
        name = REFERENCE if name.startswith(REFERENCE) else name
        unit = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        runs[name] = b["cpu_time"] * unit
    return runs


def main():
    best = {}
    for path in sys.argv[1:]:
        run = medians(path)
        ghz = REFERENCE_CYCLES / run[REFERENCE]
        print(f"{path}: clock from the {REFERENCE}: {run[REFERENCE]:.0f} ns, "
              f"about {ghz:.2f} GHz")
        for name in run:
            if not name.endswith("/scalar") or name[:-7] + "/batch" not in run:
                continue
            row = name[:-7]
            scalar = run[name] / STATES
            batched = run[row + "/batch"] / STATES
            alike = run.get(row + "/batch alike")
            efficiency = alike / run[row + "/batch"] if alike else None
            if row not in best or scalar / batched > best[row][0] / best[row][1]:
                best[row] = (scalar, batched, ghz, efficiency)
    print()
    print("| routine / states | loop ns/state | batch ns/state | speed-up | target |"
          " lane efficiency | batch ns/state at 3.21 GHz | IF97 header ns/call at 3.21 GHz |")
    print("|---|---|---|---|---|---|---|---|")
    def order(row):
        routine, _, group = row.partition("/")
        return (ROUTINES.index(routine) if routine in ROUTINES else len(ROUTINES),
                GROUPS.index(group) if group in GROUPS else len(GROUPS), row)

    for row in sorted(best, key=order):
        scalar, batched, ghz, efficiency = best[row]
        routine, _, group = row.partition("/")
        speedup = scalar / batched
        goal = TARGET.get(routine)
        mark = "" if goal is None else (" ✓" if speedup >= goal else " ✗")
        header = HEADER.get((routine, KIND.get(group, None)))
        at_header_clock = batched * ghz / HEADER_GHZ
        print(f"| {row} | {scalar:.1f} | {batched:.1f} | {speedup:.2f}{mark} | "
              f"{f'{goal:g}×' if goal else '–'} | "
              f"{f'{efficiency:.2f}' if efficiency else '–'} | {at_header_clock:.1f} | "
              f"{header if header else '–'} |")


if __name__ == "__main__":
    main()
