#!/usr/bin/env python3
"""Random states in every region of the IF97 core against python3-iapws.

python3-iapws (Debian's, an independent implementation of IAPWS-IF97 and of the IAPWS 2008
and 2011 transport formulations) is the oracle; the core is reached through the C interface
of tests/if97/oracle_shim.cpp, whose path is the first argument (the names of groups to run
may follow: forward, saturation, inverse, transport). Every group draws 10**5 states
from a fixed seed, prints its largest deviation and fails beyond its tolerance:

* h, v, s, cp in regions 1, 2 and 5 at (T, p), relative 1e-9;
* region 3 by the density the (T, p) state gives back: p(rho, T) of the oracle within 1e-12
  of p, and h, s, cp at (rho, T) within 1e-9;
* the saturation line and the saturated states;
* the inverses: T of (p, h) and of (p, s) within 1e-9 K of the T that gave h and s, in
  regions 1, 2, 3 and 5 and on the saturation line; p of (T, v) within 1e-9;
* viscosity within 1e-8 relative, conductivity within 1e-4 outside 20 K of the critical
  temperature.
"""
import ctypes
import math
import sys

import numpy as np
from iapws import IAPWS97
from iapws import iapws97 as oracle

N = 10**5
TC = 647.096
PC = 22.064

lib = ctypes.CDLL(sys.argv[1])
lib.if97_region.restype = ctypes.c_double
lib.if97_region.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_double, ctypes.c_double]
lib.if97_region3_pressure.restype = ctypes.c_double
lib.if97_region3_pressure.argtypes = [ctypes.c_double, ctypes.c_double]
lib.if97_saturation_pressure.restype = ctypes.c_double
lib.if97_saturation_pressure.argtypes = [ctypes.c_double]
lib.if97_saturation_temperature.restype = ctypes.c_double
lib.if97_saturation_temperature.argtypes = [ctypes.c_double]
lib.if97_property.restype = ctypes.c_double
lib.if97_property.argtypes = [ctypes.c_int, ctypes.c_double, ctypes.c_double, ctypes.c_int]
lib.if97_state.argtypes = [ctypes.c_int, ctypes.c_double, ctypes.c_double,
                           ctypes.POINTER(ctypes.c_double)]

VOLUME, ENTHALPY, ENTROPY, CP = 0, 1, 2, 4
VISCOSITY, CONDUCTIVITY = 7, 8
TP, PH, PS, TV, SAT_LIQUID, SAT_VAPOUR = range(6)
KJ = 1e-3  # the oracle's kJ per the core's J

rng = np.random.default_rng(97)
failures = []


def state(kind, a, b):
    out = (ctypes.c_double * 6)()
    lib.if97_state(kind, a, b, out)
    return {"region": int(out[0]), "T": out[1], "p": out[2], "rho": out[3],
            "rhoVapour": out[4], "x": out[5]}


class Deviation:
    """The largest deviation of a group, with the state where it was found."""

    def __init__(self, name, tolerance):
        self.name, self.tolerance = name, tolerance
        self.worst, self.where, self.count = 0.0, None, 0

    def add(self, ours, theirs, where, absolute=False):
        self.count += 1
        d = abs(ours - theirs) if absolute else abs(ours / theirs - 1.0)
        if not d <= self.worst:  # NaN counts as the worst
            self.worst, self.where = d, where

    def report(self):
        ok = self.worst <= self.tolerance
        print(f"{self.name}: {self.count} states, largest deviation {self.worst:.3e} "
              f"(tolerance {self.tolerance:g}){'' if ok else ' at ' + repr(self.where)}")
        if not ok:
            failures.append(self.name)


def region2_pressure_bound(T):
    if T <= 623.15:
        return oracle._PSat_T(T)
    if T <= 863.15:
        return oracle._P23_T(T)
    return 100.0


def gibbs_group(name, region, equation, draw):
    groups = {q: Deviation(f"region {region} {name}", 1e-9) for q in ("h", "v", "s", "cp")}
    for T, p in draw():
        ref = equation(T, p)
        where = (T, p)
        groups["h"].add(lib.if97_region(region, ENTHALPY, T, p) * KJ, ref["h"], where)
        groups["v"].add(lib.if97_region(region, VOLUME, T, p), ref["v"], where)
        groups["s"].add(lib.if97_region(region, ENTROPY, T, p) * KJ, ref["s"], where)
        groups["cp"].add(lib.if97_region(region, CP, T, p) * KJ, ref["cp"], where)
    for q, g in groups.items():
        g.name = f"{g.name} {q}"
        g.report()


def draw_region1():
    for T, u in zip(rng.uniform(273.15, 623.15, N), rng.uniform(0, 1, N)):
        ps = oracle._PSat_T(T)
        yield T, ps + u * (100.0 - ps)


def draw_region2():
    for T, u in zip(rng.uniform(273.15, 1073.15, N), rng.uniform(0, 1, N)):
        top = region2_pressure_bound(T)
        yield T, math.exp(math.log(0.0006112) + u * (math.log(top) - math.log(0.0006112)))


def draw_region3():
    for T, u in zip(rng.uniform(623.15, 863.15, N), rng.uniform(0, 1, N)):
        low = oracle._P23_T(T)
        yield T, low + u * (100.0 - low)


def draw_region5():
    return zip(rng.uniform(1073.15, 2273.15, N), rng.uniform(0.0006112, 50.0, N))


def forward_groups():
    gibbs_group("(T, p)", 1, oracle._Region1, draw_region1)
    gibbs_group("(T, p)", 2, oracle._Region2, draw_region2)
    gibbs_group("(T, p)", 5, oracle._Region5, draw_region5)
    pressure = Deviation("region 3 p(rho, T) of the (T, p) density", 1e-12)
    props = {q: Deviation(f"region 3 {q} at (rho, T)", 1e-9) for q in ("h", "s", "cp")}
    for T, p in draw_region3():
        s = state(TP, T, p)
        rho = s["rho"]
        ref = oracle._Region3(rho, T)
        pressure.add(ref["P"], p, (T, p))
        props["h"].add(lib.if97_region(3, ENTHALPY, rho, T) * KJ, ref["h"], (T, p))
        props["s"].add(lib.if97_region(3, ENTROPY, rho, T) * KJ, ref["s"], (T, p))
        props["cp"].add(lib.if97_region(3, CP, rho, T) * KJ, ref["cp"], (T, p))
    pressure.report()
    for g in props.values():
        g.report()


def saturation_groups():
    ps = Deviation("saturation pressure", 1e-12)
    ts = Deviation("saturation temperature", 1e-12)
    for T in rng.uniform(273.15, TC, N):
        ps.add(lib.if97_saturation_pressure(T), oracle._PSat_T(T), T)
    for p in rng.uniform(0.000611213, PC, N):
        ts.add(lib.if97_saturation_temperature(p), oracle._TSat_P(p), p)
    ps.report()
    ts.report()
    # The saturated states: regions 1 and 2 at ps(T) up to 623.15 K; above, the densities
    # of region 3 at which the oracle's p(rho, T) is ps(T), on either side of the critical
    # density.
    ends = Deviation("saturated liquid and vapour h, s below 623.15 K", 1e-9)
    for T in rng.uniform(273.15, 623.15, N):
        p = oracle._PSat_T(T)
        for kind, equation in ((SAT_LIQUID, oracle._Region1), (SAT_VAPOUR, oracle._Region2)):
            ref = equation(T, p)
            ends.add(lib.if97_property(kind, T, 0.0, ENTHALPY) * KJ, ref["h"], T)
            ends.add(lib.if97_property(kind, T, 0.0, ENTROPY) * KJ, ref["s"], T)
    ends.report()
    # Within 1e-4 K of Tc the vapour branch may not reach ps(T), and both ends take the one
    # root: the side is checked below that.
    dense = Deviation("saturated liquid and vapour p(rho, T) = ps above 623.15 K", 1e-12)
    for T in rng.uniform(623.15, TC, N):
        p = oracle._PSat_T(T)
        for kind in (SAT_LIQUID, SAT_VAPOUR):
            rho = state(kind, T, 0.0)["rho"]
            side = rho > 322.0 if kind == SAT_LIQUID else rho < 322.0
            ok = side or T > TC - 1e-4
            dense.add(oracle._Region3(rho, T)["P"] if ok else math.nan, p, T)
    dense.report()


def boundary_distance(T, p):
    """The distance in K of (T, p) from the region boundaries that two equations meet on:
    623.15 K between regions 1 and 3, the B23 line, 1073.15 K between regions 2 and 5.

    The equations on either side agree there only to the consistency the release allows
    (some 0.1 kJ/kg in h): an h or s close to the boundary value may be given by a state on
    either side, or by none, and T of (p, h) or (p, s) there lies within the width of that
    overlap of the T that gave it.
    """
    d = math.inf
    if p > oracle._PSat_T(623.15):
        d = min(d, abs(T - 623.15), abs(T - oracle._t_P(p)))
    if p <= 50.0:
        d = min(d, abs(T - 1073.15))
    return d


def inverse_groups():
    """T of (p, h) and (p, s) within 1e-9 K of the T whose h and s the oracle gives."""
    th = Deviation("T(p, h) of (T, p) states, K", 1e-9)
    ts = Deviation("T(p, s) of (T, p) states, K", 1e-9)
    band_h = Deviation("T(p, h) within 0.1 K of 623.15 K, B23 and 1073.15 K, K", 0.1)
    band_s = Deviation("T(p, s) within 0.1 K of 623.15 K, B23 and 1073.15 K, K", 0.1)
    pv = Deviation("p(T, v) of (T, p) states", 1e-9)
    for draw, equation in ((draw_region1, oracle._Region1), (draw_region2, oracle._Region2),
                           (draw_region5, oracle._Region5), (draw_region3, None)):
        for T, p in draw():
            if equation is None:
                rho = state(TP, T, p)["rho"]
                ref = oracle._Region3(rho, T)
                p = ref["P"]  # the oracle's pressure of (rho, T), the state inverted
            else:
                ref = equation(T, p)
            near = boundary_distance(T, p) < 0.1
            (band_h if near else th).add(state(PH, p, ref["h"] / KJ)["T"], T, (T, p),
                                         absolute=True)
            (band_s if near else ts).add(state(PS, p, ref["s"] / KJ)["T"], T, (T, p),
                                         absolute=True)
            pv.add(state(TV, T, ref["v"])["p"], p, (T, p))
    for g in (th, ts, band_h, band_s, pv):
        g.report()
    # Wet steam: T(p, h) and T(p, s) are the saturation temperature of p, and the dryness
    # that the mixture was made with comes back.
    wet_t = Deviation("T of wet (p, h) and (p, s), K", 1e-9)
    wet_x = Deviation("dryness of wet (p, h) and (p, s)", 1e-9)
    for p, x in zip(rng.uniform(0.000611213, 16.5, N), rng.uniform(0.01, 0.99, N)):
        T = oracle._TSat_P(p)
        liquid, vapour = oracle._Region1(T, p), oracle._Region2(T, p)
        for kind, q in ((PH, "h"), (PS, "s")):
            s = state(kind, p, (liquid[q] + x * (vapour[q] - liquid[q])) / KJ)
            wet_t.add(s["T"], T, (p, x), absolute=True)
            wet_x.add(s["x"], x, (p, x), absolute=True)
    # Above 623.15 K the saturated ends are states of region 3, at the densities that the
    # saturation group checks. Within 0.064 MPa of the critical pressure the dryness is too
    # sensitive to the saturated ends to compare (h'' - h' falls towards 0): T alone.
    for p, x in zip(rng.uniform(16.53, 22.064, N // 10), rng.uniform(0.01, 0.99, N // 10)):
        T = oracle._TSat_P(p)
        liquid = oracle._Region3(state(SAT_LIQUID, T, 0.0)["rho"], T)
        vapour = oracle._Region3(state(SAT_VAPOUR, T, 0.0)["rho"], T)
        for kind, q in ((PH, "h"), (PS, "s")):
            s = state(kind, p, (liquid[q] + x * (vapour[q] - liquid[q])) / KJ)
            wet_t.add(s["T"], T, (p, x), absolute=True)
            if p <= 22.0:
                wet_x.add(s["x"], x, (p, x), absolute=True)
    wet_t.report()
    wet_x.report()


def transport_groups():
    mu = Deviation("viscosity", 1e-8)
    k = Deviation("thermal conductivity, 20 K or more from Tc", 1e-4)
    # One IAPWS97 state per draw, by (T, p), a third and more of the states from each region,
    # so that the conductivity outside 20 K of Tc has 10**5 of them too.
    third = N // 3 + N // 25
    for draw in (draw_region1, draw_region2, draw_region3):
        for i, (T, p) in enumerate(draw()):
            if i == third:
                break
            try:
                w = IAPWS97(T=T, P=p)
            except NotImplementedError:  # outside the oracle's bounds (p below 611.213 Pa)
                continue
            mu.add(lib.if97_property(TP, T, p, VISCOSITY), w.mu, (T, p))
            if abs(T - TC) >= 20.0:
                k.add(lib.if97_property(TP, T, p, CONDUCTIVITY), w.k, (T, p))
    mu.report()
    k.report()


GROUPS = {"forward": forward_groups, "saturation": saturation_groups,
          "inverse": inverse_groups, "transport": transport_groups}

if __name__ == "__main__":
    # The groups named after the library, or all of them.
    for name in sys.argv[2:] or GROUPS:
        GROUPS[name]()
    if failures:
        print("FAILED:", ", ".join(failures))
        sys.exit(1)
    print("all groups within their tolerances")
