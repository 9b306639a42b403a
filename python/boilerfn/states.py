"""States of water and steam from any usual pair of their properties.

A `State` is given by keyword, by one of the pairs (t, p), (p, h), (p, s), (t, v), (p, x)
or (t, x), as scalars or as arrays that broadcast, and answers every property the library
has for it. Each property is the value of the library's user function of that property at
the state, bit for bit: ``State(p=13.5, h=h).t == t_ph(13.5, h)``. The properties of a pair
and the functions that give them:

========  ============  ============  ============  ============  ===================
property  (t, p)        (p, h)        (p, s)        (t, v)        (p, x) and (t, x)
========  ============  ============  ============  ============  ===================
t         given         t_ph          t_ps          given         tSat(p) / given
p         given         given         given         p_tv          given / pSat(t)
h         h_tp          given         h_ps          h_tv          h1 + x·(h2 − h1)
s         s_tp          s_ph          given         s_tv          s1 + x·(s2 − s1)
v         v_tp          v_ph          v_ps          given         v1 + x·(v2 − v1)
x         NaN           x_ph          x_ps          x_ph(p, h)    given
cp        Cp            Cp(t, p)      Cp(t, p)      Cp(t, p)      Cp1Sat, Cp2Sat
μ         Visc          Visc_ph       Visc(t, p)    Visc(t, p)    (1 − x)·μ1 + x·μ2
λ         Lambda        Lambda(t, p)  Lambda(t, p)  Lambda(t, p)  Lambda1Sat, Lambda2Sat
========  ============  ============  ============  ============  ===================

A state given by (t, p), (p, h), (p, s) or (t, v) is solved once, by the edition's state
ufunc of the pair (its steam core's state: one classification and one iteration per state),
and every property read from that solve; the values are those of the user functions all
the same. A state given by its dryness, and any state of an edition without state ufuncs,
is computed property by property from the functions of the table.

h1, h2, ... are the saturated values (``h1Sat(t)``, ``h2Sat(t)``) at the saturation
temperature, μ1 and μ2 the saturated viscosities (``Visc1Sat(t)``, ``Visc2Sat(t)``); ρ is
1/v. The dryness x is that of the wet region: NaN outside it, where `phase` names the state
("compressed liquid", "superheated steam", ...). Where a state is wet, cp and λ are NaN
except on the saturation line itself (x = 0 or 1), and the viscosity is that of the
saturated phases mixed by dryness, (1 − x)·μ1 + x·μ2 at the state's temperature, as
``Visc_ph`` mixes them.
"""
from typing import Any

import numpy as np
from numpy.typing import ArrayLike

from ._editions import edition_of
from ._errors import errstate, geterr

__all__ = ["State", "Saturation", "saturation", "PAIRS", "PHASES"]

PAIRS = (("t", "p"), ("p", "h"), ("p", "s"), ("t", "v"), ("p", "x"), ("t", "x"))
PHASES = ("compressed liquid", "saturated liquid", "wet steam", "saturated steam",
          "superheated steam", "supercritical fluid")
_NO_STATE = "no state"

# The properties of a state: name, unit, what it is.
PROPERTIES = {
    "t": ("°C", "temperature"),
    "p": ("MPa", "pressure"),
    "h": ("kJ/kg", "specific enthalpy"),
    "s": ("kJ/(kg·K)", "specific entropy"),
    "v": ("m³/kg", "specific volume"),
    "rho": ("kg/m³", "density"),
    "x": ("", "dryness fraction"),
    "cp": ("kJ/(kg·K)", "isobaric specific heat capacity"),
    "viscosity": ("Pa·s", "dynamic viscosity"),
    "conductivity": ("W/(m·K)", "thermal conductivity"),
}

# Critical point of each edition's formulation (°C, MPa): above both the state is a
# supercritical fluid; above the pressure alone, below the temperature, a compressed liquid.
_CRITICAL = {"current": (374.15, 22.12), "legacy": (374.15, 22.12), "if97": (373.946, 22.064)}
# The saturated-state functions admit temperatures up to this (°C).
_T_SATURATED_MAX = 374.12


# The outputs of the state ufuncs.
_SOLVED = ("t", "p", "h", "s", "v", "fraction", "cp", "viscosity", "conductivity", "region")

# The property each pair is defined by: its function reports the arguments out of range.
_DEFINING = {("t", "p"): "h", ("p", "h"): "t", ("p", "s"): "t", ("t", "v"): "p",
             ("p", "x"): "t", ("t", "x"): "p"}


def _wet_only(fraction):
    """The dryness inside the wet region, NaN outside."""
    return np.where((fraction >= 0.0) & (fraction <= 1.0), fraction, np.nan)


def _scalar(a):
    return a[()] if isinstance(a, np.ndarray) and a.ndim == 0 else a


def _frozen(a) -> np.ndarray:
    """A property as the state keeps it: read-only, so that ``state.h += 1`` cannot change
    the state's enthalpy behind its other properties."""
    a = np.asarray(a)
    a.flags.writeable = False
    return a


class State:
    """A state of water or steam, given by one pair of its properties.

    Parameters
    ----------
    t : array_like, optional
        Temperature, °C.
    p : array_like, optional
        Pressure, MPa.
    h : array_like, optional
        Specific enthalpy, kJ/kg.
    s : array_like, optional
        Specific entropy, kJ/(kg·K).
    v : array_like, optional
        Specific volume, m³/kg.
    x : array_like, optional
        Dryness fraction of wet steam, 0 (saturated water) to 1 (saturated steam).
    edition : module or str, optional
        The edition whose functions give the properties: `boilerfn` (the default),
        `boilerfn.legacy`, or another edition's module, or its name.

    Exactly two of t, p, h, s, v and x, one of the pairs (t, p), (p, h), (p, s), (t, v),
    (p, x) and (t, x). Arrays broadcast against each other; the properties then have the
    broadcast shape.

    Attributes
    ----------
    t, p, h, s, v, rho, x, cp, viscosity, conductivity : ndarray or float
        The properties, in °C, MPa, kJ/kg, kJ/(kg·K), m³/kg, kg/m³, –, kJ/(kg·K), Pa·s and
        W/(m·K); each is the user function of that property at the state (see the module's
        table), NaN where the state has no value of it.
    phase : str or ndarray of str
        "compressed liquid", "saturated liquid", "wet steam", "saturated steam",
        "superheated steam", "supercritical fluid", or "no state" where the pair has none.
    region : int or ndarray of int
        The steam core's region of the state (0 where there is none); see `State.region`.
    pair : tuple of str
        The names of the given properties.

    Notes
    -----
    The function that defines the state (``t_ph`` of a (p, h) state, ``h_tp`` of a (t, p)
    state, ``pSat`` or ``tSat`` of a saturated one) reports arguments outside its range
    with a `RangeWarning` when the state is made; the properties then read are NaN there
    without further warnings.

    Examples
    --------
    >>> import boilerfn
    >>> live = boilerfn.State(t=540, p=13.5)
    >>> print(live.h, live.phase)
    3437.999287706363 superheated steam
    >>> exhaust = boilerfn.State(p=0.005, s=live.s)
    >>> print(f"{exhaust.x:.4f} {exhaust.phase}")
    0.7673 wet steam
    >>> bool(boilerfn.State(p=13.5, h=live.h).t == boilerfn.t_ph(13.5, live.h))
    True
    """

    def __init__(self, *, t: "ArrayLike | None" = None, p: "ArrayLike | None" = None,
                 h: "ArrayLike | None" = None, s: "ArrayLike | None" = None,
                 v: "ArrayLike | None" = None, x: "ArrayLike | None" = None,
                 edition: Any = None) -> None:
        given = {k: val for k, val in (("t", t), ("p", p), ("h", h), ("s", s), ("v", v),
                                         ("x", x)) if val is not None}
        pair = next((pr for pr in PAIRS if set(pr) == set(given)), None)
        if pair is None:
            raise TypeError("a State takes one of the pairs " +
                            ", ".join(f"({a}, {b})" for a, b in PAIRS) + " by keyword, not " +
                            (", ".join(sorted(given)) or "nothing"))
        self.pair = pair
        self.edition = edition_of(edition)
        # Copies of the arguments: the state keeps its own, whatever its caller then does with
        # the arrays it gave.
        arrays = np.broadcast_arrays(*(np.array(given[k], dtype=float) for k in pair))
        self.shape = arrays[0].shape
        self._values = {k: _frozen(a) for k, a in zip(pair, arrays)}
        if "x" in self._values:
            dryness = self._values["x"]
            self._values["x"] = _frozen(np.where((dryness >= 0.0) & (dryness <= 1.0), dryness,
                                                 np.nan))
        self._loud = False
        solve = self.edition.states.get("".join(pair))
        if solve is not None:
            self._solve(solve)
            return
        # The function that defines the state reports its arguments; the rest follow quietly.
        self._loud = True
        self._get(_DEFINING[pair])
        self._loud = False

    def _solve(self, solve):
        """All the properties from one solve of each state (the edition's state ufunc of the
        pair), with the NaN the user functions of the properties give: where their range
        checks refuse the state's temperature and pressure, cp and λ in the wet region."""
        f, pair = self.edition, self.pair
        a, b = (self._values[k] for k in pair)
        with np.errstate(invalid="ignore"):
            solved = dict(zip(_SOLVED, solve(a, b)))
        t, p, fraction = solved["t"], solved["p"], solved["fraction"]
        if pair == ("t", "v"):  # x_ph of the state's p
            fraction = np.where(f.admits("x_ph", p), fraction, np.nan)
        x = _wet_only(fraction)
        one_phase = np.isnan(x)
        for name in ("cp", "conductivity"):
            function = {"cp": "Cp", "conductivity": "Lambda"}[name]
            solved[name] = np.where(f.admits(function, t, p), solved[name], np.nan)
        if pair in (("p", "s"), ("t", "v")):
            solved["viscosity"] = np.where(
                np.where(one_phase, f.admits("Visc", t, p), f.admits("Visc1Sat", t)),
                solved["viscosity"], np.nan)
        solved.update(fraction=fraction, x=x)
        solved["region"] = solved["region"].astype(np.int32)
        for name, value in solved.items():
            if name not in pair:
                self._values[name] = _frozen(value)
        # The function that defines the state reports where it has no value: called on those
        # states only.
        defining = _DEFINING[pair]
        failed = np.isnan(self._values[defining])
        if failed.any() and set(geterr().values()) != {"ignore"}:
            function = {"h": f.h_tp, "t": f.t_ph if pair[1] == "h" else f.t_ps,
                        "p": f.p_tv}[defining]
            function(a[failed], b[failed])

    def _call(self, function, *args, **kwargs):
        if self._loud:
            return function(*args, **kwargs)
        with errstate(range="ignore", undefined="ignore"):
            return function(*args, **kwargs)

    def _masked(self, function, mask, *args):
        """`function` where `mask`, NaN elsewhere (it is not called there)."""
        out = np.full(np.broadcast(*args).shape, np.nan)
        self._call(function, *args, out=out, where=mask)
        return out

    def _get(self, name):
        """A property, computed once when first read."""
        if name not in self._values:
            self._values[name] = _frozen(self._compute(name))
        return self._values[name]

    def _compute(self, name):
        f, pair = self.edition, self.pair
        given = self._values
        if name == "rho":
            return 1.0 / self._get("v")
        if name == "phase":
            return self._phase()
        if name == "region":  # a state of a pair the core does not solve: by its (p, h)
            if "ph" not in f.states:
                raise AttributeError(f"the {f.name} edition solves no states: no region")
            with np.errstate(invalid="ignore"):
                return f.states["ph"](self._get("p"), self._get("h"))[-1].astype(np.int32)
        if pair == ("t", "p"):
            if name == "x":
                return np.full(self.shape, np.nan)
            function = {"h": f.h_tp, "s": f.s_tp, "v": f.v_tp, "cp": f.Cp,
                        "viscosity": f.Visc, "conductivity": f.Lambda}[name]
            return self._call(function, given["t"], given["p"])
        if pair in (("p", "h"), ("p", "s")):
            p, other = given["p"], given[pair[1]]
            inverse = {"t": f.t_ph, "s": f.s_ph, "v": f.v_ph, "x": f.x_ph} if pair[1] == "h" \
                else {"t": f.t_ps, "h": f.h_ps, "v": f.v_ps, "x": f.x_ps}
            if name == "x":
                return _wet_only(self._get("fraction"))
            if name == "fraction":
                return self._call(inverse["x"], p, other)
            if name in inverse:
                return self._call(inverse[name], p, other)
            if name == "viscosity" and pair[1] == "h":
                return self._call(f.Visc_ph, p, other)
            return self._single_phase(name)
        if pair == ("t", "v"):
            t, v = given["t"], given["v"]
            if name in ("p", "h", "s"):
                return self._call({"p": f.p_tv, "h": f.h_tv, "s": f.s_tv}[name], t, v)
            if name == "fraction":
                return self._call(f.x_ph, self._get("p"), self._get("h"))
            if name == "x":
                return _wet_only(self._get("fraction"))
            return self._single_phase(name)
        # (p, x) and (t, x): the saturated states at the saturation temperature.
        if name == "t":
            return self._call(f.tSat, given["p"])
        if name == "p":
            return self._call(f.pSat, given["t"])
        return self._wet(name)

    def _wet(self, name):
        """A property of the wet state at t of dryness x, from the saturated states at t."""
        f, t, x = self.edition, self._get("t"), self._get("x")
        if name in ("h", "s", "v"):
            liquid, vapour = {"h": (f.h1Sat, f.h2Sat), "s": (f.s1Sat, f.s2Sat),
                              "v": (f.v1Sat, f.v2Sat)}[name]
            a, b = self._call(liquid, t), self._call(vapour, t)
            return a + x * (b - a)
        if name == "viscosity":
            a, b = self._call(f.Visc1Sat, t), self._call(f.Visc2Sat, t)
            return (1.0 - x) * a + x * b
        # cp and λ have no value inside the wet region: on its bounds, the saturated ones.
        liquid, vapour = {"cp": (f.Cp1Sat, f.Cp2Sat),
                          "conductivity": (f.Lambda1Sat, f.Lambda2Sat)}[name]
        return np.where(x == 0.0, self._masked(liquid, x == 0.0, t),
                        self._masked(vapour, x == 1.0, t))

    def _single_phase(self, name):
        """cp, μ or λ of a one-phase state by its (t, p) function; NaN where it is wet, but
        for the viscosity, which mixes the saturated ones there."""
        f = self.edition
        function = {"cp": f.Cp, "viscosity": f.Visc, "conductivity": f.Lambda}[name]
        t, p, x = self._get("t"), self._get("p"), self._get("x")
        one_phase = np.isnan(x) & np.isfinite(t) & np.isfinite(p)
        value = self._masked(function, one_phase, t, p)
        if name == "viscosity":
            value = np.where(one_phase, value, self._wet(name))
        return value

    def _phase(self):
        """The phase: by the dryness where the pair gives one (not clamped, so that it
        tells water from steam), by t and p against the saturation line elsewhere."""
        f = self.edition
        tc, pc = _CRITICAL.get(f.name, _CRITICAL["current"])
        t, p = self._get("t"), self._get("p")
        # Above the critical temperature a state is steam or a supercritical fluid, above
        # the critical pressure alone a compressed liquid; below both the saturation
        # pressure of t, where the line has one, tells water from steam.
        ps = self._masked(f.pSat, t <= _T_SATURATED_MAX, t)
        ps = np.where(np.isnan(ps), pc, ps)
        phase = np.where(t >= tc, np.where(p >= pc, PHASES[5], PHASES[4]),
                         np.where(p >= np.minimum(ps, pc), PHASES[0], PHASES[4]))
        if self.pair != ("t", "p"):
            fraction = self._get("x") if "x" in self.pair else self._get("fraction")
            by_x = np.select([fraction < 0.0, fraction == 0.0, fraction < 1.0,
                              fraction == 1.0], PHASES[:4], PHASES[4])
            # x_ph and x_ps give -999 at and above 22.12 MPa, and NaN just below it.
            known = np.isfinite(fraction) & (fraction != -999.0)
            phase = np.where(known, by_x, _NO_STATE if "x" in self.pair else phase)
        return np.where(np.isfinite(t) & np.isfinite(p), phase, _NO_STATE)

    # The public names.
    t = property(lambda self: _scalar(self._get("t")), doc="Temperature, °C.")
    p = property(lambda self: _scalar(self._get("p")), doc="Pressure, MPa.")
    h = property(lambda self: _scalar(self._get("h")), doc="Specific enthalpy, kJ/kg.")
    s = property(lambda self: _scalar(self._get("s")), doc="Specific entropy, kJ/(kg·K).")
    v = property(lambda self: _scalar(self._get("v")), doc="Specific volume, m³/kg.")
    rho = property(lambda self: _scalar(self._get("rho")), doc="Density, kg/m³.")
    x = property(lambda self: _scalar(self._get("x")),
                 doc="Dryness fraction in the wet region, NaN outside it.")
    cp = property(lambda self: _scalar(self._get("cp")),
                  doc="Isobaric specific heat capacity, kJ/(kg·K).")
    viscosity = property(lambda self: _scalar(self._get("viscosity")),
                         doc="Dynamic viscosity, Pa·s.")
    conductivity = property(lambda self: _scalar(self._get("conductivity")),
                            doc="Thermal conductivity, W/(m·K).")
    phase = property(lambda self: _scalar(self._get("phase")),
                     doc="The phase of the state (one of PHASES, or 'no state').")
    region = property(lambda self: _scalar(self._get("region")), doc=(
        "The steam core's region of the state as its classification numbers it, 0 where "
        "there is no state; a state given by its dryness has the region of its (p, h). The "
        "library's own formulation numbers (t, p) states 1 (liquid), 21 to 23 (steam), 31, "
        "32 (dense fluid) and 4 (above 550 °C); (p, h) and (p, s) states 11, 12, 21 to 23, "
        "31, 32, 4 and 5 to 7 (wet steam); (t, v) states 1 to 4 and 5 to 7 (wet)."))

    @property
    def ndim(self):
        return len(self.shape)

    @property
    def size(self):
        return int(np.prod(self.shape))

    def __len__(self):
        if not self.shape:
            raise TypeError("len() of a single State")
        return self.shape[0]

    def __getitem__(self, index):
        """The states at `index` of the arrays, as a State of the same pair."""
        if not self.shape:
            raise TypeError("a single State cannot be indexed")
        a, b = self.pair
        return State(**{a: self._values[a][index], b: self._values[b][index]},
                     edition=self.edition)

    def as_dict(self):
        """The properties by name (the phase included)."""
        return {name: getattr(self, name) for name in (*PROPERTIES, "phase")}

    def to_frame(self):
        """The properties as a pandas DataFrame, one row per state, columns with units."""
        import pandas as pd
        columns = {}
        for name, (unit, _) in PROPERTIES.items():
            columns[f"{name} [{unit}]" if unit else name] = np.ravel(self._get(name))
        columns["phase"] = np.ravel(self._get("phase"))
        return pd.DataFrame(columns)

    def _rows(self):
        """(name, value text, unit, meaning) of every property of a single state."""
        rows = []
        for name, (unit, meaning) in PROPERTIES.items():
            rows.append((name, f"{float(self._get(name)):.10g}", unit, meaning))
        return rows

    def _title(self):
        a, b = self.pair
        edition = "" if self.edition.name == "current" else f", {self.edition.name} edition"
        if self.shape:
            return f"State({a}, {b}; shape {self.shape}{edition})"
        ua, ub = PROPERTIES[a][0], PROPERTIES[b][0]
        va, vb = float(self._values[a]), float(self._values[b])
        return (f"State({a}={va:.10g}{' ' + ua if ua else ''}, "
                f"{b}={vb:.10g}{' ' + ub if ub else ''}{edition})")

    def _phase_counts(self):
        names, counts = np.unique(self._get("phase"), return_counts=True)
        return ", ".join(f"{n} {c}" for n, c in zip(names, counts))

    def __repr__(self):
        if self.shape:
            lines = [f"{self._title()}: {self._phase_counts()}"]
            for name, (unit, _) in PROPERTIES.items():
                value = self._get(name)
                lines.append(f"  {name:<12} {np.nanmin(value) if np.isfinite(value).any() else np.nan:.10g}"
                             f" … {np.nanmax(value) if np.isfinite(value).any() else np.nan:.10g}"
                             f" {unit}".rstrip())
            return "\n".join(lines)
        lines = [f"{self._title()}: {self.phase}"]
        lines += [f"  {n:<12} = {v} {u}".rstrip() for n, v, u, _ in self._rows()]
        return "\n".join(lines)

    def _repr_html_(self):
        import html
        if self.shape:
            head = (f"<b>{html.escape(self._title())}</b><br>"
                    f"{html.escape(self._phase_counts())}")
            body = "".join(
                f"<tr><td>{n}</td><td>{html.escape(m)}</td>"
                f"<td>{_finite_min(self._get(n)):.10g}</td><td>{_finite_max(self._get(n)):.10g}"
                f"</td><td>{html.escape(u)}</td></tr>" for n, (u, m) in PROPERTIES.items())
            return (f"{head}<table><tr><th>property</th><th></th><th>min</th><th>max</th>"
                    f"<th>unit</th></tr>{body}</table>")
        head = f"<b>{html.escape(self._title())}</b>: {html.escape(str(self.phase))}"
        body = "".join(f"<tr><td>{n}</td><td>{html.escape(m)}</td><td>{v}</td>"
                       f"<td>{html.escape(u)}</td></tr>" for n, v, u, m in self._rows())
        return (f"{head}<table><tr><th>property</th><th></th><th>value</th><th>unit</th></tr>"
                f"{body}</table>")


def _finite_min(a):
    a = np.asarray(a, dtype=float)
    return np.nanmin(a) if np.isfinite(a).any() else np.nan


def _finite_max(a):
    a = np.asarray(a, dtype=float)
    return np.nanmax(a) if np.isfinite(a).any() else np.nan


class Saturation:
    """Saturated water and steam at one saturation temperature and pressure.

    Attributes
    ----------
    t : ndarray or float
        Saturation temperature, °C.
    p : ndarray or float
        Saturation pressure, MPa.
    liquid, vapour : State
        The saturated water (x = 0) and steam (x = 1).
    latent_heat : ndarray or float
        Enthalpy of evaporation h2 − h1, kJ/kg.
    """

    def __init__(self, liquid, vapour):
        self.liquid = liquid
        self.vapour = vapour

    t = property(lambda self: self.liquid.t)
    p = property(lambda self: self.liquid.p)
    latent_heat = property(lambda self: self.vapour.h - self.liquid.h)

    def __repr__(self):
        head = (f"Saturation({self.liquid.pair[0]}={self.liquid._values[self.liquid.pair[0]]!s})"
                if self.liquid.shape else
                f"Saturation(t={float(self.t):.10g} °C, p={float(self.p):.10g} MPa)")
        if self.liquid.shape:
            return f"{head}: {self.liquid.shape} states"
        lines = [head, f"  {'':<12}   {'liquid':>16} {'vapour':>16}"]
        for name, (unit, _) in PROPERTIES.items():
            if name in ("t", "p", "x"):
                continue
            a, b = float(self.liquid._get(name)), float(self.vapour._get(name))
            lines.append(f"  {name:<12} = {a:>16.10g} {b:>16.10g} {unit}".rstrip())
        return "\n".join(lines)

    def _repr_html_(self):
        import html
        rows = "".join(
            f"<tr><td>{n}</td><td>{float(self.liquid._get(n)):.10g}</td>"
            f"<td>{float(self.vapour._get(n)):.10g}</td><td>{html.escape(u)}</td></tr>"
            for n, (u, _) in PROPERTIES.items() if n != "x") if not self.liquid.shape else ""
        return (f"<b>{html.escape(repr(self).splitlines()[0])}</b><table><tr><th></th>"
                f"<th>liquid</th><th>vapour</th><th>unit</th></tr>{rows}</table>")


def saturation(*, p: "ArrayLike | None" = None, t: "ArrayLike | None" = None,
               edition: Any = None) -> "Saturation":
    """Saturated water and steam by pressure or by temperature.

    Parameters
    ----------
    p : array_like, optional
        Saturation pressure, MPa (0.0006112 … 22.115).
    t : array_like, optional
        Saturation temperature, °C (0.01 … 374.12).
    edition : module or str, optional
        As for `State`.

    One of p and t. The saturated states are ``State(p=p, x=0)`` and ``State(p=p, x=1)``
    (or the same by t): their properties are the user functions of saturated water and
    steam (``h1Sat``, ``h2Sat``, ...) at the saturation temperature, ``tSat(p)`` when the
    pressure is given.

    Returns
    -------
    Saturation

    Examples
    --------
    >>> import boilerfn
    >>> drum = boilerfn.saturation(p=14.2)
    >>> print(f"{drum.t:.4f} °C, r = {drum.latent_heat:.2f} kJ/kg")
    337.7662 °C, r = 1052.21 kJ/kg
    >>> bool(drum.liquid.h == boilerfn.h1Sat(boilerfn.tSat(14.2)))
    True
    """
    if (p is None) == (t is None):
        raise TypeError("saturation takes one of p and t, by keyword")
    given: dict[str, Any] = {"p": p} if p is not None else {"t": t}
    liquid = State(**given, x=0.0, edition=edition)
    vapour = State(**given, x=1.0, edition=edition)
    return Saturation(liquid, vapour)
