#!/usr/bin/python3
"""How far the water and steam functions of each edition lie from IAPWS-IF97, on a grid.

Compares h_tp, s_tp, v_tp and Cp of the current edition (the library's own formulation) and
of the IF97 edition with IAPWS-IF97 as Debian's python3-iapws computes it, on a grid of
(t, p) states from 1 to 800 °C and 0.001 to 100 MPa (single-phase states more than 1 K from
the IF97 saturation temperature, where the two formulations may put a state in different
phases), and prints a markdown table of the median and the largest absolute differences of
h (kJ/kg) and s (kJ/(kg·K)) and relative differences of v and cp by IF97 region and
edition:

    PYTHONPATH=build/default/python /usr/bin/python3 bench/if97_comparison.py [--nt N] [--np N]
"""
import argparse
import math

import numpy as np

import boilerfn
import boilerfn.if97

QUANTITIES = (("h", "kJ/kg", False), ("s", "kJ/(kg·K)", False), ("v", "", True),
              ("cp", "", True))
REGIONS = {1: "1 (liquid)", 2: "2 (steam)", 3: "3 (dense fluid near the critical point)"}
EDITIONS = (("current", boilerfn), ("if97", boilerfn.if97))


def if97_states(t, p):
    """IF97's h, s, v, cp and region at each state (NaN and region 0 where it has none)."""
    from iapws import IAPWS97
    from iapws.iapws97 import _TSat_P
    out = np.full((5, t.size), np.nan)
    for i, (ti, pi) in enumerate(zip(t, p)):
        tk = ti + 273.15
        if pi <= 22.064 and abs(tk - _TSat_P(pi)) < 1.0:
            continue
        try:
            state = IAPWS97(T=tk, P=pi)
        except (NotImplementedError, ValueError):
            continue
        if state.region not in REGIONS or not 0 < state.x < 1 and state.region == 4:
            continue
        out[:, i] = state.h, state.s, state.v, state.cp, state.region
    return out


def compare(nt, np_):
    t, p = np.meshgrid(np.linspace(1.0, 800.0, nt), np.geomspace(0.001, 100.0, np_))
    t, p = t.ravel(), p.ravel()
    ref = if97_states(t, p)
    values = {edition: np.array([m.h_tp(t, p), m.s_tp(t, p), m.v_tp(t, p), m.Cp(t, p)])
              for edition, m in EDITIONS}
    finite = np.logical_and.reduce([np.isfinite(v).all(axis=0) for v in values.values()])
    rows = []
    for region, name in REGIONS.items():
        at = (ref[4] == region) & finite
        for edition, _ in EDITIONS:
            ours = values[edition]
            cells = []
            for k, (_, _, relative) in enumerate(QUANTITIES):
                d = np.abs(ours[k, at] - ref[k, at])
                if relative:
                    d = d / np.abs(ref[k, at])
                cells.append((np.median(d), d.max()) if d.size else (math.nan, math.nan))
            rows.append((name, int(at.sum()), edition, cells))
    return rows


def table(rows):
    head = ("| IF97 region | states | edition | h: median, max (kJ/kg) "
            "| s: median, max (kJ/(kg·K)) | v: median, max (relative) "
            "| cp: median, max (relative) |")
    lines = [head, "|---|---|---|---|---|---|---|"]
    for name, count, edition, cells in rows:
        lines.append(f"| {name} | {count} | {edition} | " + " | ".join(
            f"{m:.2g}, {x:.2g}" for m, x in cells) + " |")
    return "\n".join(lines)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--nt", type=int, default=160, help="temperatures (default 160)")
    parser.add_argument("--np", type=int, default=160, help="pressures (default 160)")
    args = parser.parse_args(argv)
    with boilerfn.errstate(range="ignore"):
        print(table(compare(args.nt, args.np)))


if __name__ == "__main__":
    main()
