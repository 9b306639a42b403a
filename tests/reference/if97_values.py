#!/usr/bin/env python3
"""Reference values of the IF97 edition's water and steam user functions from python3-iapws.

python3-iapws (Debian's, an implementation of IAPWS-IF97 and of the IAPWS 2008 and 2011
transport formulations independent of this library) gives the values that
tests/host/if97_cases.cpp holds the host library boilerfn-if97 to, at ten significant
digits, in the user functions' units (°C, MPa, kJ). The temperatures of (p, h) and (p, s)
states come from Newton's iteration on the oracle's forward equations, the states of (t, v)
from Newton's iteration on its p(v).

The functions that take water and steam inside follow, where their correlation is a closed
formula: the oracle's properties composed with the published correlation (the homogeneous
volumetric fraction, which the VDI void fraction is in its homogeneous regime, Thom's void
fraction and multiplier, Friedel's multiplier with Churchill's friction factor, the
Dittus-Boelter coefficient of Alfa2). Last come the
saturated liquid's density and viscosity at a few pressures, with which the test composes
cFrict1 and cFrict2 from the library's Colebrook coefficient cFrict. Run it to see them
again:

    /usr/bin/python3 tests/reference/if97_values.py
"""
import math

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


def saturated_phases(p):
    """t [°C], ρ′, ρ″ [kg/m³], μ′, μ″ [Pa·s] of the saturated water and steam at p [MPa]."""
    liquid, vapour = IAPWS97(P=p, x=0.0), IAPWS97(P=p, x=1.0)
    return liquid.T - K, liquid.rho, vapour.rho, liquid.mu, vapour.mu


def homogeneous_fraction(x, p):
    """The homogeneous volumetric vapour fraction β = 1/(1 + (1/x − 1)·ρ″/ρ′)."""
    _, rho1, rho2, _, _ = saturated_phases(p)
    return 1 / (1 + (1 / x - 1) * rho2 / rho1)


def thom_void_fraction(x, p):
    """Thom's void fraction α = 1/(1 + ((1 − x)/x)·(ρ″/ρ′)^0.89·(μ′/μ″)^0.18)."""
    _, rho1, rho2, mu1, mu2 = saturated_phases(p)
    return 1 / (1 + (1 - x) / x * (rho2 / rho1) ** 0.89 * (mu1 / mu2) ** 0.18)


def thom_multiplier(x, p):
    """Thom's multiplier as the library defines it, (1 − x)/(1 − α)."""
    return (1 - x) / (1 - thom_void_fraction(x, p))


def churchill(Re, d, eps):
    """Churchill's friction factor (1977), 2·((8/Re)^12 + (A + B)^−1.5)^(1/12)."""
    A = (2.457 * math.log(1 / ((7 / Re) ** 0.9 + 0.27 * eps / d))) ** 16
    B = (37530 / Re) ** 16
    return 2 * ((8 / Re) ** 12 + (A + B) ** -1.5) ** (1 / 12)


def friedel_multiplier(G, d, eps, x, p):
    """Friedel's multiplier (1979) E + 3.24·F·H/(Fr^0.045·We^0.035), the friction factors of
    the liquid and the vapour flowing alone by Churchill, g = 9.80665 m/s², and the surface
    tension of the IAPWS form 0.2358·τ^1.256·(1 − 0.625·τ) N/m at τ = 1 − T/647.096 K with
    T = t + 273 K, the Celsius offset of the library's Friedel multiplier."""
    t, rho1, rho2, mu1, mu2 = saturated_phases(p)
    rho = 1 / (x / rho2 + (1 - x) / rho1)
    tau = 1 - (t + 273) / 647.096
    sigma = 0.2358 * tau ** 1.256 * (1 - 0.625 * tau)
    Fr = G * G / (9.80665 * d * rho * rho)
    We = G * G * d / (rho * sigma)
    E = (1 - x) ** 2 + x * x * rho1 / rho2 * churchill(G * d / mu2, d, eps) / churchill(
        G * d / mu1, d, eps)
    F = x ** 0.78 * (1 - x) ** 0.224
    H = (rho1 / rho2) ** 0.91 * (mu2 / mu1) ** 0.19 * (1 - mu2 / mu1) ** 0.7
    return E + 3.24 * F * H / (Fr ** 0.045 * We ** 0.035)


def tube_flow_coefficient(t, p, w, d):
    """Dittus-Boelter, α = 0.023·(λ/d)·Re^0.8·Pr^0.4 in W/(m²·K), of water or steam at (t, p)
    flowing at w [m/s] in a tube of diameter d [m]."""
    state = IAPWS97(T=t + K, P=p)
    Re = state.rho * w * d / state.mu
    Pr = state.cp * 1e3 * state.mu / state.k
    return 0.023 * state.k / d * Re ** 0.8 * Pr ** 0.4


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
    for x, p in ((0.05, 1.0), (0.3, 10.0), (0.8, 18.0)):
        line("volFraction", [x, p], homogeneous_fraction(x, p))
        line("voidFraction_Thom", [x, p], thom_void_fraction(x, p))
        line("MultiplierTP_Thom", [x, p], thom_multiplier(x, p))
        line("MultiplierTP_Friedel", [1000.0, 0.05, 0.0001, x, p],
             friedel_multiplier(1000.0, 0.05, 0.0001, x, p))
    # The VDI void fraction in its homogeneous regime, y = x·ρ′/((1 − x)·ρ″) above 10^4.
    for p, x in ((1.0, 0.99), (10.0, 0.9995)):
        line("voidFraction_VDI", [1000.0, 0.05, 0.0001, p, x], homogeneous_fraction(x, p))
    for t, p, w, d in ((250.0, 10.0, 1.5, 0.04), (300.0, 20.0, 2.0, 0.02),
                       (480.0, 13.5, 15.0, 0.03), (540.0, 5.0, 20.0, 0.03)):
        line("Alfa2", [t, p, w, d], tube_flow_coefficient(t, p, w, d))
    for p in (1.0, 10.0, 18.0):
        _, rho1, _, mu1, _ = saturated_phases(p)
        print(f"    {{{p!r}, {rho1!r}, {mu1!r}}},")


if __name__ == "__main__":
    main()
