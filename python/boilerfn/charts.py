"""h–s (Mollier) and T–s charts of water and steam, drawn from boilerfn's own functions.

matplotlib is imported when a chart is drawn. Each chart draws the saturation line, isobars,
isotherms (h–s) and lines of constant dryness, and optionally a process line through given
states. The lines carry labels ("saturation line", "p = 10 MPa", "t = 500 °C", "x = 0.9",
"process") by which they can be found in the axes.
"""
import numpy as np

from . import _core

__all__ = ["mollier", "ts_chart", "saturation_line"]

_f = _core.ufuncs

# The saturated states are drawn up to 374 °C: the library's saturated vapour ends just
# below 374.11 °C, its saturated liquid at 374.1165 °C.
_T_SATURATION_END = 374.0
_PRESSURES = (0.001, 0.01, 0.1, 1.0, 5.0, 10.0, 22.0, 50.0, 100.0)
_TEMPERATURES = (100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0)
_DRYNESSES = (0.6, 0.7, 0.8, 0.9)


def saturation_line(n=200):
    """Saturated water and steam from 0.01 °C to 374 °C.

    Returns
    -------
    t, s1, h1, s2, h2 : ndarray
        Temperature in °C, entropies in kJ/(kg·K) and enthalpies in kJ/kg of the saturated
        liquid (1) and vapour (2).
    """
    t = np.linspace(0.01, _T_SATURATION_END, n)
    return t, _f["s1Sat"](t), _f["h1Sat"](t), _f["s2Sat"](t), _f["h2Sat"](t)


def _isobar(p, n=300):
    """(t, s, h) along the isobar p from 0.01 °C to 800 °C, through the wet region."""
    t = np.linspace(0.01, 800.0, n)
    if p >= 22.115:
        return t, _f["s_tp"](t, p), _f["h_tp"](t, p)
    ts = _f["tSat"](p)
    below, above = t[t < ts], t[t > ts]
    tt = np.concatenate([below, [ts, ts], above])
    s = np.concatenate([_f["s_tp"](below, p), [_f["s1Sat"](ts), _f["s2Sat"](ts)],
                        _f["s_tp"](above, p)])
    h = np.concatenate([_f["h_tp"](below, p), [_f["h1Sat"](ts), _f["h2Sat"](ts)],
                        _f["h_tp"](above, p)])
    return tt, s, h


def _isotherm(t, n=300):
    """(s, h) along the isotherm t from 0.001 MPa to 100 MPa, through the wet region."""
    p = np.geomspace(0.001, 100.0, n)
    if t > _T_SATURATION_END:
        return _f["s_tp"](t, p), _f["h_tp"](t, p)
    ps = _f["pSat"](t)
    low, high = p[p < ps], p[p > ps]
    s = np.concatenate([_f["s_tp"](t, low), [_f["s2Sat"](t), _f["s1Sat"](t)], _f["s_tp"](t, high)])
    h = np.concatenate([_f["h_tp"](t, low), [_f["h2Sat"](t), _f["h1Sat"](t)], _f["h_tp"](t, high)])
    return s, h


def _process(states):
    """(t, s, h) of states given as rows (p in MPa, h in kJ/kg)."""
    states = np.asarray(states, dtype=float)
    p, h = states[:, 0], states[:, 1]
    return _f["t_ph"](p, h), _f["s_ph"](p, h), h


def _axes(ax):
    if ax is None:
        import matplotlib.pyplot as plt
        _, ax = plt.subplots(figsize=(9, 7))
    return ax


def _saturation_plot(ax, s1, s2, y1, y2):
    """The saturation line: the liquid's branch up to the critical end, the vapour's back."""
    ax.plot(np.concatenate([s1, s2[::-1]]), np.concatenate([y1, y2[::-1]]), "k-", lw=1.6,
            label="saturation line")


def _process_plot(ax, s, y):
    ax.plot(s, y, "o-", color="tab:orange", lw=2, ms=4, label="process")


def _frame(ax, ymax, ylabel, title):
    """Limits, labels, title and grid of a chart of entropy against `ylabel`."""
    ax.set_xlim(0.0, 10.0)
    ax.set_ylim(0.0, ymax)
    ax.set_xlabel("s, kJ/(kg·K)")
    ax.set_ylabel(ylabel)
    ax.set_title(title)
    ax.grid(True, lw=0.3)
    return ax


def mollier(ax=None, pressures=_PRESSURES, temperatures=_TEMPERATURES, drynesses=_DRYNESSES,
            process=None):
    """Draw an h–s (Mollier) chart of water and steam.

    Parameters
    ----------
    ax : matplotlib.axes.Axes, optional
        Where to draw; a new figure by default.
    pressures : sequence of float
        Isobars, MPa.
    temperatures : sequence of float
        Isotherms, °C.
    drynesses : sequence of float
        Lines of constant dryness within the wet region.
    process : array_like, shape (n, 2), optional
        States of a process as rows (p in MPa, h in kJ/kg), drawn as one line.

    Returns
    -------
    matplotlib.axes.Axes
    """
    ax = _axes(ax)
    t, s1, h1, s2, h2 = saturation_line()
    _saturation_plot(ax, s1, s2, h1, h2)
    for p in pressures:
        _, s, h = _isobar(p)
        ax.plot(s, h, "-", color="tab:blue", lw=0.8, label=f"p = {p:g} MPa")
        ax.annotate(f"{p:g} MPa", (s[-1], h[-1]), fontsize=7, color="tab:blue")
    for tt in temperatures:
        s, h = _isotherm(tt)
        ax.plot(s, h, "-", color="tab:red", lw=0.8, label=f"t = {tt:g} °C")
        ax.annotate(f"{tt:g} °C", (s[0], h[0]), fontsize=7, color="tab:red")
    for x in drynesses:
        ax.plot(s1 + x * (s2 - s1), h1 + x * (h2 - h1), ":", color="tab:green", lw=0.8,
                label=f"x = {x:g}")
    if process is not None:
        _, s, h = _process(process)
        _process_plot(ax, s, h)
    return _frame(ax, 4200.0, "h, kJ/kg", "h–s chart of water and steam (boilerfn)")


def ts_chart(ax=None, pressures=_PRESSURES, drynesses=_DRYNESSES, process=None):
    """Draw a T–s chart of water and steam.

    Parameters
    ----------
    ax, pressures, drynesses, process
        As for `mollier`.

    Returns
    -------
    matplotlib.axes.Axes
    """
    ax = _axes(ax)
    t, s1, h1, s2, h2 = saturation_line()
    _saturation_plot(ax, s1, s2, t, t)
    for p in pressures:
        tt, s, _ = _isobar(p)
        ax.plot(s, tt, "-", color="tab:blue", lw=0.8, label=f"p = {p:g} MPa")
    for x in drynesses:
        ax.plot(s1 + x * (s2 - s1), t, ":", color="tab:green", lw=0.8, label=f"x = {x:g}")
    if process is not None:
        tt, s, _ = _process(process)
        _process_plot(ax, s, tt)
    return _frame(ax, 800.0, "t, °C", "T–s chart of water and steam (boilerfn)")
