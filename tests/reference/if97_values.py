#!/usr/bin/env python3
"""Reference values of the IF97 edition's water and steam user functions from python3-iapws.

python3-iapws (Debian's, an implementation of IAPWS-IF97 and of the IAPWS 2008 and 2011
transport formulations independent of this library) gives the values that
tests/host/if97_cases.cpp holds the host library boilerfn-if97 to, at ten significant
digits, in the user functions' units (°C, MPa, kJ). The temperatures of (p, h) and (p, s)
states come from Newton's iteration on the oracle's forward equations, the states of (t, v)
from Newton's iteration on its p(v). Run it to see them again:

    /usr/bin/python3 tests/reference/if97_values.py
"""
from iapws import IAPWS97
from iapws import iapws97 as oracle
from iapws._iapws import _Viscosity

K = 273.15


def region(T, p):
    """The oracle's equation at (T [K], p [MPa]): regions 1 and 2, region 3 by its density."""
    r = oracle._Bound_TP(T, p)
    if r == 1:
        return oracle._Region1(T, p)
    if r == 2:
        return oracle._Region2(T, p)
    return oracle._Region3(IAPWS97(T=T, P=p).rho, T)


def temperature(p, q, value):
    """T [K] of one phase at p where the quantity q ('h' or 's') is value, by Newton."""
    T = IAPWS97(P=p, **{q: value}).T
    for _ in range(50):
        r = region(T, p)
        step = (r[q] - value) / (r["cp"] if q == "h" else r["cp"] / T)
        T -= step
        if abs(step) < 1e-12 * T:
            break
    return T


def saturated(T):
    """The saturated liquid and vapour at T [K]."""
    return IAPWS97(T=T, x=0.0), IAPWS97(T=T, x=1.0)


def ends(p):
    T = oracle._TSat_P(p)
    if T <= 623.15:
        return oracle._Region1(T, p), oracle._Region2(T, p)
    liquid, vapour = IAPWS97(P=p, x=0.0), IAPWS97(P=p, x=1.0)
    return oracle._Region3(liquid.rho, T), oracle._Region3(vapour.rho, T)


def line(name, args, value):
    print(f'    {{"{name}", {{{", ".join(repr(a) for a in args)}}}, value({value:.10g})}},')


def main():
    for t in (0.01, 100.0, 300.0, 373.9):
        line("pSat", [t], oracle._PSat_T(t + K))
    for p in (0.000612, 0.101325, 10.0, 22.0):
        line("tSat", [p], oracle._TSat_P(p) - K)
    for t in (20.0, 100.0, 200.0, 300.0, 350.0, 370.0):
        liquid, vapour = saturated(t + K)
        for name, l, v in (("h", liquid.h, vapour.h), ("v", liquid.v, vapour.v),
                           ("s", liquid.s, vapour.s), ("Cp", liquid.cp, vapour.cp)):
            line(f"{name}1Sat", [t], l)
            line(f"{name}2Sat", [t], v)
        line("Visc1Sat", [t], liquid.mu)
        line("Visc2Sat", [t], vapour.mu)
        line("Lambda1Sat", [t], liquid.k)
        line("Lambda2Sat", [t], vapour.k)
    states = ((20, 0.101325), (100, 1), (300, 10), (540, 13.5), (360, 25), (700, 50))
    for t, p in states:
        w = IAPWS97(T=t + K, P=p)
        line("h_tp", [t, p], w.h)
        line("v_tp", [t, p], w.v)
        line("s_tp", [t, p], w.s)
        line("Cp", [t, p], w.cp)
        line("Visc", [t, p], w.mu)
        line("Lambda", [t, p], w.k)
    for p, h in ((13.5, 3438.0), (1.0, 2000.0), (10.0, 1000.0), (20.0, 1800.0)):
        liquid, vapour = ends(p)
        x = (h - liquid["h"]) / (vapour["h"] - liquid["h"])
        if 0 <= x <= 1:
            T = oracle._TSat_P(p)
            v = liquid["v"] + x * (vapour["v"] - liquid["v"])
            s = liquid["s"] + x * (vapour["s"] - liquid["s"])
            mu = (1 - x) * IAPWS97(T=T, x=0.0).mu + x * IAPWS97(T=T, x=1.0).mu
        else:
            T = temperature(p, "h", h)
            r = region(T, p)
            v, s = r["v"], r["s"]
            mu = IAPWS97(T=T, P=p).mu
        line("t_ph", [p, h], T - K)
        line("v_ph", [p, h], v)
        line("s_ph", [p, h], s)
        line("x_ph", [p, h], x)
        line("Visc_ph", [p, h], mu)
    for p, s in ((10.0, 6.0), (1.0, 4.0), (13.5, 6.5), (20.0, 4.0)):
        liquid, vapour = ends(p)
        x = (s - liquid["s"]) / (vapour["s"] - liquid["s"])
        if 0 <= x <= 1:
            T = oracle._TSat_P(p)
            v = liquid["v"] + x * (vapour["v"] - liquid["v"])
            h = liquid["h"] + x * (vapour["h"] - liquid["h"])
        else:
            T = temperature(p, "s", s)
            r = region(T, p)
            v, h = r["v"], r["h"]
        line("t_ps", [p, s], T - K)
        line("h_ps", [p, s], h)
        line("v_ps", [p, s], v)
        line("x_ps", [p, s], x)
    for t, v in ((300.0, 0.05), (100.0, 1.0), (540.0, 0.025), (360.0, 0.0017)):
        T = t + K
        liquid, vapour = saturated(T) if T < 647.096 else (None, None)
        if liquid is not None and liquid.v < v < vapour.v:
            x = (v - liquid.v) / (vapour.v - liquid.v)
            p = liquid.P
            h, s = liquid.h + x * (vapour.h - liquid.h), liquid.s + x * (vapour.s - liquid.s)
        else:
            p = 8.0 if v > 0.01 else 25.0  # a start on the side of the state
            for _ in range(100):
                r, r2 = region(T, p), region(T, p * (1 + 1e-7))
                dv = (r2["v"] - r["v"]) / (p * 1e-7)
                step = (r["v"] - v) / dv
                p -= step
                if abs(step) < 1e-13 * p:
                    break
            r = region(T, p)
            h, s = r["h"], r["s"]
        line("p_tv", [t, v], p)
        line("h_tv", [t, v], h)
        line("s_tv", [t, v], s)


if __name__ == "__main__":
    main()
