#!/usr/bin/python3
"""The example worksheet examples/boiler.bfw, line by line in Python, and its h–s chart.

Prints every line as the calculator does (10 significant digits) and saves the h–s and
T–s charts of water and steam with the boiler's states to mollier.png and ts_chart.png in
the working directory (or the files --chart and --ts-chart name; the README's pictures are
made with --chart docs/mollier.png --ts-chart docs/ts_chart.png):

    /usr/bin/python3 examples/python/boiler.py [--chart FILE] [--ts-chart FILE]
"""
import argparse
import pathlib

import numpy as np

import boilerfn as bf


def show(line, value):
    if np.ndim(value):
        text = "[" + ", ".join(f"{v:.10g}" for v in value) + "]"
    else:
        text = f"{value:.10g}"
    print(f"{line} {text}")
    return value


def table(columns):
    """A table over the stages, one line per stage, as the calculator prints a range."""
    for row in zip(*columns):
        print("  ".join(f"{v:.10g}" for v in row))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--chart", type=pathlib.Path, default=pathlib.Path("mollier.png"))
    parser.add_argument("--ts-chart", type=pathlib.Path, default=pathlib.Path("ts_chart.png"))
    arguments = parser.parse_args()
    chart, ts_chart = arguments.chart, arguments.ts_chart

    # Steam cycle
    p_live = show("p_live :=", 13.5)
    t_live = show("t_live :=", 540)
    h_live = show("h_live :=", bf.h_tp(t_live, p_live))
    s_live = show("s_live :=", bf.s_tp(t_live, p_live))
    show("v_tp(t_live, p_live) =", bf.v_tp(t_live, p_live))
    show("Cp(t_live, p_live) =", bf.Cp(t_live, p_live))
    h_fw = show("h_fw :=", bf.h_tp(240, 15))
    D = show("D :=", 50)
    Q_steam = show("Q_steam :=", D * (h_live - h_fw))
    show("t_ps(0.005, s_live) =", bf.t_ps(0.005, s_live))
    show("x_ps(0.005, s_live) =", bf.x_ps(0.005, s_live))
    show("h_ps(0.005, s_live) =", bf.h_ps(0.005, s_live))

    # Live-steam expansion, stage by stage: the pressure after each stage, and the
    # isentropic state there (one table, as the worksheet prints its block)
    stage = np.arange(0, 9)
    p_k = p_live * 0.4**stage
    table([stage, p_k, bf.t_ps(p_k, s_live), bf.h_ps(p_k, s_live), bf.x_ps(p_k, s_live)])

    # Drum
    p_drum = show("p_drum :=", 14.2)
    t_drum = show("t_drum :=", bf.tSat(p_drum))
    show("r_evap :=", bf.h2Sat(t_drum) - bf.h1Sat(t_drum))
    show("v1Sat(t_drum) =", bf.v1Sat(t_drum))
    show("v2Sat(t_drum) =", bf.v2Sat(t_drum))
    show("Visc1Sat(t_drum) =", bf.Visc1Sat(t_drum))
    show("Lambda1Sat(t_drum) =", bf.Lambda1Sat(t_drum))
    show("t_ph(p_drum, 2000) =", bf.t_ph(p_drum, 2000))
    show("x_ph(p_drum, 2000) =", bf.x_ph(p_drum, 2000))

    # Combustion of the coal at 20 % excess air
    coal = show("coal :=", np.array([0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    Qi = show("Qi :=", 22000)
    f = show("f :=", 1.2)
    show("V0Air(coal) =", bf.V0Air(coal))
    show("V_gas :=", bf.VGas(f, coal))
    r_h2o = show("r_h2o :=", bf.rH2O(f, coal))
    show("r_co2 :=", bf.rCO2(f, coal))
    show("CAsh(f, coal) =", bf.CAsh(f, coal))
    show("CpGas(1000, f, coal) =", bf.CpGas(1000, f, coal))
    show("B :=", Q_steam / (0.9 * Qi))

    # Furnace
    show("t_ad :=", bf.Tadiab(f, 25000, coal))
    show("EmisGas(1100, f, 5, coal) =", bf.EmisGas(1100, f, 5, coal))
    t_kp = show("t_kp :=", bf.FindtKpBis(1100, f, 25000, 10, 1500, 5, 0.45, 0.45, coal))
    show("tKpBis(t_kp, f, 25000, 10, 1500, 5, 0.45, 0.45, coal) =",
         bf.tKpBis(t_kp, f, 25000, 10, 1500, 5, 0.45, 0.45, coal))

    # Convective superheater bank
    a_conv = show("a_conv :=", bf.Alfa1s(900, 10, r_h2o, 0.038, 0.1, 0.09, 12))
    a_rad = show("a_rad :=", bf.Alfar(900, 500, bf.EmisGas(900, f, 0.3, coal)))
    a_steam = show("a_steam :=", bf.Alfa2(480, p_live, 15, 0.03))
    show("k :=", 1 / (1 / (a_conv + a_rad) + 1 / a_steam))
    show("dt :=", bf.dtCounterflow(900, 700, 400, 540))
    show("dtCross(2, 900, 700, 400, 540) =", bf.dtCross(2, 900, 700, 400, 540))

    # Rotary air heater
    show("kLUVO(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, coal) =",
         bf.kLUVO(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, coal))

    # Evaporator panel
    show("TwoPhaseDrop(10, 15, 1200, 100, 0.05, 30, 25, 2, 8000) =",
         bf.TwoPhaseDrop(10, 15, 1200, 100, 0.05, 30, 25, 2, 8000))
    show("DragColebrook(1e5, 0.05, 0.0001) =", bf.DragColebrook(1e5, 0.05, 0.0001))
    show("MultiplierTP_Friedel(1000, 0.05, 0.0001, 0.3, p_drum) =",
         bf.MultiplierTP_Friedel(1000, 0.05, 0.0001, 0.3, p_drum))
    show("voidFraction_Thom(0.3, p_drum) =", bf.voidFraction_Thom(0.3, p_drum))

    # Biomass co-firing, 80 % converted
    wood = show("wood :=", np.array([0.20, 0.01, 0.50, 0.06, 0.44, 0.82]))
    show("VspB(wood, 0.8, f) =", bf.VspB(wood, 0.8, f))
    show("QwB(wood, 0.8, f) =", bf.QwB(wood, 0.8, f))

    # The charts: feedwater heated at 15 MPa to the drum, evaporated there, superheated to
    # the live steam, and its isentropic expansion through the stages to the condenser.
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    drum = bf.saturation(p=p_drum)
    expansion = np.append(p_k, 0.005)
    states = [bf.State(t=240, p=15), drum.liquid, drum.vapour, bf.State(t=t_live, p=p_live),
              *(bf.State(p=p, s=s_live) for p in expansion[1:])]
    names = ["feedwater", "drum", "", "live steam", *[""] * (len(expansion) - 2), "condenser"]
    for draw, path, title in (
            (bf.charts.mollier, chart, "h–s chart with the example boiler"),
            (bf.charts.ts_chart, ts_chart, "T–s chart with the example boiler")):
        ax = draw(process=states, names=names)
        ax.set_title(f"{title}: feedwater, drum, live steam, expansion")
        ax.figure.savefig(path, dpi=110, bbox_inches="tight")
        plt.close(ax.figure)
        print(f"# chart saved to {path}")

if __name__ == "__main__":
    main()
