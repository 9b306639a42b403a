#!/usr/bin/python3
"""The jumps of v_tp and h_tp where the (t, p) classification passes from one equation of
the formulation to another, measured between neighbouring doubles.

Scans isotherms from 300 to 600 °C in pressure and isobars from 0.1 to 100 MPa in
temperature, finds each step where a value moves by far more than its neighbours do,
narrows it down by bisection to two neighbouring doubles of the scanned variable, and
prints, by boundary, the largest jump of h (kJ/kg) and the largest relative jump of v:

    PYTHONPATH=build/default/python /usr/bin/python3 docs/equation_jumps.py
"""
import collections

import numpy as np

import boilerfn

T_SAT_CRIT = 374.12   # the formulation's critical temperature, °C


def boundary_of(t, p):
    """The boundary a jump at (t, p) lies on, by where it is."""
    if abs(t - 340.0) < 1e-6:
        return "t = 340 °C (liquid equation, dense-fluid equation)"
    if abs(t - 550.0) < 1e-6:
        return "t = 550 °C (dense-fluid and steam equations, hot-steam equation)"
    return "isochore between the steam and dense-fluid equations (340-550 °C)"


def refine(f, a, b, steps=80):
    """Two neighbouring doubles around the jump of f in [a, b]."""
    fa = f(a)
    for _ in range(steps):
        m = 0.5 * (a + b)
        if m in (a, b):
            break
        if abs(f(m) - fa) > abs(f(b) - f(m)):
            b = m
        else:
            a, fa = m, f(m)
    return a, b


def jumps_along(values, xs, fixed, along_p):
    """Jumps of the quantities along one line: (x_low, x_high) pairs."""
    found = []
    for name, f in values.items():
        y = f(*((fixed, xs) if along_p else (xs, fixed)))
        # A jump stands out of the second differences of the smooth stretches around it.
        e = np.abs(y[2:] - 2 * y[1:-1] + y[:-2])
        ok = np.isfinite(e)
        if ok.sum() < 10:
            continue
        typical = np.median(e[ok])
        for k in np.nonzero(ok & (e > 1e3 * typical) & (e > 1e-12 * np.abs(y[1:-1])))[0]:
            g = (lambda x: float(f(fixed, x))) if along_p else (lambda x: float(f(x, fixed)))
            found.append(refine(g, xs[k], xs[k + 1]))
    return found


def main():
    values = {"h": boilerfn.h_tp, "v": boilerfn.v_tp}
    largest = collections.defaultdict(lambda: [0.0, None, 0.0, None])
    lines = [(t, np.linspace(1.0, 100.0, 20001), True) for t in np.linspace(330, 560, 47)]
    lines += [(p, np.linspace(330.0, 560.0, 23001), False) for p in np.geomspace(1, 100, 41)]
    with boilerfn.errstate(range="ignore"):
        for fixed, xs, along_p in lines:
            for a, b in jumps_along(values, xs, fixed, along_p):
                t, p = (fixed, b) if along_p else (b, fixed)
                ta, pa = (fixed, a) if along_p else (a, fixed)
                if T_SAT_CRIT > t and abs(p - boilerfn.pSat(min(t, T_SAT_CRIT))) < 0.05:
                    continue  # the saturation line: a change of phase, not of equation
                dh = abs(boilerfn.h_tp(t, p) - boilerfn.h_tp(ta, pa))
                dv = abs(boilerfn.v_tp(t, p) / boilerfn.v_tp(ta, pa) - 1)
                entry = largest[boundary_of(t, p)]
                if dh > entry[0]:
                    entry[0:2] = dh, (t, p)
                if dv > entry[2]:
                    entry[2:4] = dv, (t, p)
    print("| boundary | largest jump of h (kJ/kg), at (t, p) | largest relative jump of v, at |")
    print("|---|---|---|")
    for name, (dh, at_h, dv, at_v) in sorted(largest.items()):
        print(f"| {name} | {dh:.2g} at ({at_h[0]:.6g} °C, {at_h[1]:.6g} MPa) "
              f"| {dv:.2g} at ({at_v[0]:.6g} °C, {at_v[1]:.6g} MPa) |")


if __name__ == "__main__":
    main()
