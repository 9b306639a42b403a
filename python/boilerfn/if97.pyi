# Generated from the catalogue by python/tools/make_stubs.py: do not edit by hand,
# run it again when the catalogue changes.
"""The IF97 edition of boilerfn: its 108 user functions as NumPy ufuncs, water and steam by
IAPWS-IF97.

The same functions as `boilerfn`, with the same names, arguments, units, range checks and
error codes; every value of water and steam (the saturation line, the saturated and the
one-phase states, the inverse functions, viscosity and thermal conductivity, and the heat
exchange and hydraulics functions that take them) follows IAPWS-IF97 (the IAPWS Industrial
Formulation 1997, regions 1 to 4) and the IAPWS formulations of 2008 for the viscosity and of
2011 for the thermal conductivity, instead of the library's own formulation. Combustion, air
and flue gas are those of the current edition.

IAPWS-IF97's saturation line ends at its critical point, 373.946 °C and 22.064 MPa: between
there and the bounds the functions check (374.12 °C, 22.115 MPa) the saturated functions give
NaN, and the dryness is NaN from 22.064 MPa up to 22.12 MPa, -999 from there.

>>> import boilerfn.if97
>>> print(f"{boilerfn.if97.h_tp(540, 13.5):.10g}")
3439.642893
"""
from collections.abc import Sequence
from typing import Any, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

from .fuels import Fuel

# A composition: a named fuel, or a row of its components in the library's order.
_Composition = Fuel | Sequence[float]

__all__: list[str]


@overload
def pSat(t: float, /) -> Any:
    """pSat(t)

    Saturation pressure of water at a temperature.

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    pSat : ndarray or scalar
        The value, MPa.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97 (the host admits t up to 374.12 °C), and below 0 °C.

    Notes
    -----
    As registered with the calculation host: pSat(t), "p nasycenia  p[MPa]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.pSat(100))
    0.1014179779
    """
@overload
def pSat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def tSat(p: float, /) -> Any:
    """tSat(p)

    Saturation temperature of water at a pressure.

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 22.115 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 2).

    Returns
    -------
    tSat : ndarray or scalar
        The value, °C.
        Outside its domain: NaN above 22.064 MPa, the critical pressure of IAPWS-IF97 (the host admits p up to 22.115 MPa), and below 0.0006112 MPa.

    Notes
    -----
    As registered with the calculation host: tSat(p), "t nasycenia  t[Cels.]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.tSat(1))
    179.8856324
    """
@overload
def tSat(p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def h1Sat(t: float, /) -> Any:
    """h1Sat(t)

    Specific enthalpy of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    h1Sat : ndarray or scalar
        The value, kJ/kg.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: h1Sat(t), "entalpia pary mokrej (X=0) [kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.h1Sat(100))
    419.099155
    """
@overload
def h1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def h2Sat(t: float, /) -> Any:
    """h2Sat(t)

    Specific enthalpy of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    h2Sat : ndarray or scalar
        The value, kJ/kg.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: h2Sat(t), "entalpia pary mokrej (X=1)  [kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.h2Sat(100))
    2675.572029
    """
@overload
def h2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def v1Sat(t: float, /) -> Any:
    """v1Sat(t)

    Specific volume of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    v1Sat : ndarray or scalar
        The value, m³/kg.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: v1Sat(t), "obj. pary mokrej (X=0)  [m3/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.v1Sat(100))
    0.001043455457
    """
@overload
def v1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def v2Sat(t: float, /) -> Any:
    """v2Sat(t)

    Specific volume of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    v2Sat : ndarray or scalar
        The value, m³/kg.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: v2Sat(t), "obj. pary mokrej (X=1)  [m3/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.v2Sat(200))
    0.1272223214
    """
@overload
def v2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def s1Sat(t: float, /) -> Any:
    """s1Sat(t)

    Specific entropy of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    s1Sat : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: s1Sat(t), "entropia pary mokrej (X=0)  [kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.s1Sat(100))
    1.307014328
    """
@overload
def s1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def s2Sat(t: float, /) -> Any:
    """s2Sat(t)

    Specific entropy of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374.12 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    s2Sat : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: s2Sat(t), "entropia  pary mokrej (X=1)  [kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.s2Sat(100))
    7.354077051
    """
@overload
def s2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Cp1Sat(t: float, /) -> Any:
    """Cp1Sat(t)

    Isobaric specific heat capacity of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Cp1Sat : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Cp1Sat(t), "Cp pary mokrej (X=0)  [kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Cp1Sat(300))
    5.751523266
    """
@overload
def Cp1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Cp2Sat(t: float, /) -> Any:
    """Cp2Sat(t)

    Isobaric specific heat capacity of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Cp2Sat : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.12 °C, the heat capacities up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Cp2Sat(t), "Cp pary mokrej (X=1)  [kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Cp2Sat(300))
    6.223086806
    """
@overload
def Cp2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Visc1Sat(t: float, /) -> Any:
    """Visc1Sat(t)

    Dynamic viscosity of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Visc1Sat : ndarray or scalar
        The value, Pa·s.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Visc1Sat(t), "lepkosc dyn. pary mokrej (X=0)  [Pa*s]".

    References
    ----------
    The IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Visc1Sat(100))
    0.0002815850194
    """
@overload
def Visc1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Visc2Sat(t: float, /) -> Any:
    """Visc2Sat(t)

    Dynamic viscosity of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Visc2Sat : ndarray or scalar
        The value, Pa·s.
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Visc2Sat(t), "lepkosc dyn. pary mokrej (X=1)  [Pa*s]".

    References
    ----------
    The IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Visc2Sat(100))
    1.223215812e-05
    """
@overload
def Visc2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Lambda1Sat(t: float, /) -> Any:
    """Lambda1Sat(t)

    Thermal conductivity of saturated water (x = 0).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Lambda1Sat : ndarray or scalar
        The value, W/(m·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Lambda1Sat(t), "lambda pary mokrej (X=0)  [W/(K*m)]".

    References
    ----------
    The IAPWS Formulation 2011 for the Thermal Conductivity of Ordinary Water Substance (IAPWS R15-11) with its critical enhancement evaluated from IAPWS-IF97 as the release recommends for industrial use; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Lambda1Sat(100))
    0.6772168438
    """
@overload
def Lambda1Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Lambda2Sat(t: float, /) -> Any:
    """Lambda2Sat(t)

    Thermal conductivity of saturated steam (x = 1).

    Parameters
    ----------
    t : array_like
        Saturation temperature, °C. Admitted 0.01 … 374 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 1).

    Returns
    -------
    Lambda2Sat : ndarray or scalar
        The value, W/(m·K).
        Outside its domain: NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is no saturated state (the host admits t up to 374.0 °C).

    Notes
    -----
    As registered with the calculation host: Lambda2Sat(t), "lambda pary mokrej (X=1)   [W/(K*m)]".

    References
    ----------
    The IAPWS Formulation 2011 for the Thermal Conductivity of Ordinary Water Substance (IAPWS R15-11) with its critical enhancement evaluated from IAPWS-IF97 as the release recommends for industrial use; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Lambda2Sat(100))
    0.02457022412
    """
@overload
def Lambda2Sat(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def h_tp(t: float, p: float, /) -> Any:
    """h_tp(t, p)

    Specific enthalpy of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    h_tp : ndarray or scalar
        The value, kJ/kg.
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: h_tp(t,p), "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.h_tp(540, 13.5))
    3439.642893
    """
@overload
def h_tp(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def v_tp(t: float, p: float, /) -> Any:
    """v_tp(t, p)

    Specific volume of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    v_tp : ndarray or scalar
        The value, m³/kg.
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: v_tp(t,p), "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.v_tp(540, 13.5))
    0.02533068092
    """
@overload
def v_tp(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def s_tp(t: float, p: float, /) -> Any:
    """s_tp(t, p)

    Specific entropy of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    s_tp : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: s_tp(t,p), "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.s_tp(300, 10))
    3.248366133
    """
@overload
def s_tp(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Cp(t: float, p: float, /) -> Any:
    """Cp(t, p)

    Isobaric specific heat capacity of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    Cp : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: Cp(t,p), "Cp w funkcji t,p   Cp[kJ/(kgK)] t[Cels] p[MPa]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Cp(100, 1))
    4.214577262
    """
@overload
def Cp(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Visc(t: float, p: float, /) -> Any:
    """Visc(t, p)

    Dynamic viscosity of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    Visc : ndarray or scalar
        The value, Pa·s.
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: Visc(t,p), "lepkosc dyn. w funkcji t,p   Visc[Pa*s] t[Cels] p[MPa]".

    References
    ----------
    The IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Visc(540, 13.5))
    3.091730985e-05
    """
@overload
def Visc(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Lambda(t: float, p: float, /) -> Any:
    """Lambda(t, p)

    Thermal conductivity of water or steam (one phase).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).

    Returns
    -------
    Lambda : ndarray or scalar
        The value, W/(m·K).
        Outside its domain: NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within the checked ranges.

    Notes
    -----
    As registered with the calculation host: Lambda(t,p), "lambda w funkcji t,p   Lambda[W/(K*m)] t[Cels]] p[MPa]".

    References
    ----------
    The IAPWS Formulation 2011 for the Thermal Conductivity of Ordinary Water Substance (IAPWS R15-11) with its critical enhancement evaluated from IAPWS-IF97 as the release recommends for industrial use; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Lambda(540, 13.5))
    0.08382975687
    """
@overload
def Lambda(t: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def t_ps(p: float, s: float, /) -> Any:
    """t_ps(p, s)

    Temperature of water or steam from pressure and entropy (wet steam: the saturation temperature).

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    s : array_like
        Specific entropy, kJ/(kg·K).

    Returns
    -------
    t_ps : ndarray or scalar
        The value, °C.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: t_ps(p,s), "t w funkcji p,s   t[Cels.] p[MPa] s[kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.t_ps(10, 6))
    358.7605958
    """
@overload
def t_ps(p: ArrayLike, s: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def h_ps(p: float, s: float, /) -> Any:
    """h_ps(p, s)

    Specific enthalpy of water or steam from pressure and entropy.

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    s : array_like
        Specific entropy, kJ/(kg·K).

    Returns
    -------
    h_ps : ndarray or scalar
        The value, kJ/kg.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: h_ps(p,s), "h w funkcji p,s   h[kJ/kg] p[MPa] s[kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.h_ps(10, 6))
    2957.9692
    """
@overload
def h_ps(p: ArrayLike, s: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def v_ps(p: float, s: float, /) -> Any:
    """v_ps(p, s)

    Specific volume of water or steam from pressure and entropy.

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    s : array_like
        Specific entropy, kJ/(kg·K).

    Returns
    -------
    v_ps : ndarray or scalar
        The value, m³/kg.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: v_ps(p,s), "v w funkcji p,s   v[m3/kg] p[MPa] s[kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.v_ps(10, 6))
    0.0232207333
    """
@overload
def v_ps(p: ArrayLike, s: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def x_ps(p: float, s: float, /) -> Any:
    """x_ps(p, s)

    Dryness fraction from pressure and entropy (not clamped to 0 … 1).

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    s : array_like
        Specific entropy, kJ/(kg·K).

    Returns
    -------
    x_ps : ndarray or scalar
        The value.
        Outside its domain: -999 at and above 22.12 MPa, where there is no saturation state; NaN from 22.064 MPa, the critical pressure of IAPWS-IF97, up to there.

    Notes
    -----
    As registered with the calculation host: x_ps(p,s), "x - stopien suchosci   p[MPa] s[kJ/(kgK)]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.x_ps(1, 5))
    0.6435484059
    """
@overload
def x_ps(p: ArrayLike, s: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def t_ph(p: float, h: float, /) -> Any:
    """t_ph(p, h)

    Temperature of water or steam from pressure and enthalpy (wet steam: the saturation temperature).

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    h : array_like
        Specific enthalpy, kJ/kg.

    Returns
    -------
    t_ph : ndarray or scalar
        The value, °C.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: t_ph(p,h), "t w funkcji p,h   t[Cels.] p[MPa] h[kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.t_ph(13.5, 3438))
    539.3843064
    """
@overload
def t_ph(p: ArrayLike, h: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def v_ph(p: float, h: float, /) -> Any:
    """v_ph(p, h)

    Specific volume of water or steam from pressure and enthalpy.

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    h : array_like
        Specific enthalpy, kJ/kg.

    Returns
    -------
    v_ph : ndarray or scalar
        The value, m³/kg.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: v_ph(p,h), "v w funkcji p,h    v[m3/kg] p[MPa] h[kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.v_ph(13.5, 3438))
    0.0253032737
    """
@overload
def v_ph(p: ArrayLike, h: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def s_ph(p: float, h: float, /) -> Any:
    """s_ph(p, h)

    Specific entropy of water or steam from pressure and enthalpy.

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    h : array_like
        Specific enthalpy, kJ/kg.

    Returns
    -------
    s_ph : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: s_ph(p,h), "s w funkcji p,h    s[kJ/(kgK)] p[MPa] h[kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.s_ph(13.5, 3438))
    6.551964424
    """
@overload
def s_ph(p: ArrayLike, h: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def x_ph(p: float, h: float, /) -> Any:
    """x_ph(p, h)

    Dryness fraction from pressure and enthalpy (not clamped to 0 … 1).

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    h : array_like
        Specific enthalpy, kJ/kg.

    Returns
    -------
    x_ph : ndarray or scalar
        The value.
        Outside its domain: -999 at and above 22.12 MPa, where there is no saturation state; NaN from 22.064 MPa, the critical pressure of IAPWS-IF97, up to there.

    Notes
    -----
    As registered with the calculation host: x_ph(p,h), "x - stopien suchosci   p[MPa] h[kJ/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.x_ph(1, 2000))
    0.6142248896
    """
@overload
def x_ph(p: ArrayLike, h: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Visc_ph(p: float, h: float, /) -> Any:
    """Visc_ph(p, h)

    Dynamic viscosity of water or steam from pressure and enthalpy (wet steam: the saturated values mixed by dryness).

    Parameters
    ----------
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    h : array_like
        Specific enthalpy, kJ/kg.

    Returns
    -------
    Visc_ph : ndarray or scalar
        The value, Pa·s.
        Outside its domain: NaN where (p, h) has no state of IAPWS-IF97 between 0 °C and 800 °C.

    Notes
    -----
    As registered with the calculation host: Visc_ph(p,h), "Visc [Pas] p[MPa] h[kJ/kg]".

    References
    ----------
    The IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Visc_ph(13.5, 3438))
    3.0891712e-05
    """
@overload
def Visc_ph(p: ArrayLike, h: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def s_tv(t: float, v: float, /) -> Any:
    """s_tv(t, v)

    Specific entropy of water or steam from temperature and volume.

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    v : array_like
        Specific volume, m³/kg.

    Returns
    -------
    s_tv : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: s_tv(t,v), "s w funkcji t,v   s[kJ/(kgK)] t[Cels.] v[m3/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.s_tv(300, 0.05))
    6.269272022
    """
@overload
def s_tv(t: ArrayLike, v: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def h_tv(t: float, v: float, /) -> Any:
    """h_tv(t, v)

    Specific enthalpy of water or steam from temperature and volume.

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    v : array_like
        Specific volume, m³/kg.

    Returns
    -------
    h_tv : ndarray or scalar
        The value, kJ/kg.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: h_tv(t,v), "h w funkcji t,v   h[kJ/kg] t[Cels.] v[m3/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.h_tv(300, 0.05))
    2940.290835
    """
@overload
def h_tv(t: ArrayLike, v: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def p_tv(t: float, v: float, /) -> Any:
    """p_tv(t, v)

    Pressure of water or steam from temperature and volume (wet steam: the saturation pressure).

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    v : array_like
        Specific volume, m³/kg.

    Returns
    -------
    p_tv : ndarray or scalar
        The value, MPa.
        Outside its domain: NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, negative, NaN or infinite, or that of a state above 100 MPa).

    Notes
    -----
    As registered with the calculation host: p_tv(t,v), "p w funkcji t,v   p[MPa] t[Cels.] v[m3/kg]".

    References
    ----------
    IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.p_tv(300, 0.05))
    4.60543386
    """
@overload
def p_tv(t: ArrayLike, v: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def ViscAir(t: float, /) -> Any:
    """ViscAir(t)

    Kinematic viscosity of air.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    ViscAir : ndarray or scalar
        The value, m²/s.
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: ViscAir(t), "lepkosc kinematyczna powietrza ViscAir[m2/s] t[Cels] ".

    References
    ----------
    The library's own closed-form fit in t.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.ViscAir(100))
    2.30487903e-05
    """
@overload
def ViscAir(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def ViscGas(t: float, /) -> Any:
    """ViscGas(t)

    Kinematic viscosity of the reference flue gas.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    ViscGas : ndarray or scalar
        The value, m²/s.
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: ViscGas(t), "lepkosc kinematyczna spalin ViscGas[m2/s] t[Cels]".

    References
    ----------
    The library's own closed-form fit in t, for a flue gas of a fixed reference composition.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.ViscGas(1000))
    0.0001668178599
    """
@overload
def ViscGas(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def LambdaAir(t: float, /) -> Any:
    """LambdaAir(t)

    Thermal conductivity of air.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    LambdaAir : ndarray or scalar
        The value, W/(m·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: LambdaAir(t), "wsp. przewodzenia powietrza LambdaAir[W/(mK)] t[Cels]".

    References
    ----------
    The library's own closed-form fit in t.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.LambdaAir(100))
    0.03170498739
    """
@overload
def LambdaAir(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def LambdaGas(t: float, /) -> Any:
    """LambdaGas(t)

    Thermal conductivity of the reference flue gas.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    LambdaGas : ndarray or scalar
        The value, W/(m·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: LambdaGas(t), "wsp. przewodzenia spalin LambdaGas[W/(mK)] t[Cels]".

    References
    ----------
    The library's own closed-form fit in t, for a flue gas of a fixed reference composition.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.LambdaGas(1000))
    0.1090234872
    """
@overload
def LambdaGas(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MPr(r: float, /) -> Any:
    """MPr(r)

    Factor on the Prandtl number of flue gas for its water vapour.

    Parameters
    ----------
    r : array_like
        Volume fraction of water vapour in the flue gas.

    Returns
    -------
    MPr : ndarray or scalar
        The value.
        Outside its domain: none: the fit is evaluated for any r.

    Notes
    -----
    As registered with the calculation host: MPr(r), "poprawka liczby Prandtla spalin od rH2O".

    References
    ----------
    The library's own fit of the correction for the water-vapour fraction r of the flue gas.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MPr(0.11))
    1.00003436
    """
@overload
def MPr(r: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MLambda(t: float, r: float, /) -> Any:
    """MLambda(t, r)

    Factor on the thermal conductivity of flue gas for its water vapour.

    Parameters
    ----------
    t : array_like
        Temperature, °C.
    r : array_like
        Volume fraction of water vapour in the flue gas.

    Returns
    -------
    MLambda : ndarray or scalar
        The value.
        Outside its domain: +∞ at r = 0, NaN for r < 0.

    Notes
    -----
    As registered with the calculation host: MLambda(t,r), "poprawka lambdy spalin od temp i rH2O".

    References
    ----------
    The library's own fit of the correction for the water-vapour fraction r of the flue gas.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MLambda(1000, 0.05))
    0.92626365
    """
@overload
def MLambda(t: ArrayLike, r: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MVisc(t: float, r: float, /) -> Any:
    """MVisc(t, r)

    Factor on the kinematic viscosity of flue gas for its water vapour.

    Parameters
    ----------
    t : array_like
        Temperature, °C.
    r : array_like
        Volume fraction of water vapour in the flue gas.

    Returns
    -------
    MVisc : ndarray or scalar
        The value.
        Outside its domain: NaN outside about 0.000192 ≤ r ≤ 0.3498.

    Notes
    -----
    As registered with the calculation host: MVisc(t,r), "poprawka lepkosci spalin od temp i rH2O".

    References
    ----------
    The library's own fit of the correction for the water-vapour fraction r of the flue gas.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MVisc(1000, 0.05))
    0.973155506
    """
@overload
def MVisc(t: ArrayLike, r: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def PrAir(t: float, /) -> Any:
    """PrAir(t)

    Prandtl number of air.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    PrAir : ndarray or scalar
        The value.
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: PrAir(t), "liczba Prandtla powietrza".

    References
    ----------
    The library's own closed-form fit in t.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.PrAir(100))
    0.69273
    """
@overload
def PrAir(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def PrGas(t: float, /) -> Any:
    """PrGas(t)

    Prandtl number of the reference flue gas.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    PrGas : ndarray or scalar
        The value.
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: PrGas(t), "liczba Prandtla spalin".

    References
    ----------
    The library's own closed-form fit in t, for a flue gas of a fixed reference composition.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.PrGas(100))
    0.6685353418
    """
@overload
def PrGas(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpCO2(t: float, /) -> Any:
    """CpCO2(t)

    Mean specific heat of CO2 between 0 °C and t, per normal m³.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpCO2 : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpCO2(t), "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]".

    References
    ----------
    The library's own fit of the mean isobaric specific heat between 0 °C and t, a cubic in T = t + 273.15 per kg times the density at normal conditions.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpCO2(1000))
    2.23347157
    """
@overload
def CpCO2(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpN2(t: float, /) -> Any:
    """CpN2(t)

    Mean specific heat of N2 between 0 °C and t, per normal m³.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpN2 : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpN2(t), "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]".

    References
    ----------
    The library's own fit of the mean isobaric specific heat between 0 °C and t, a cubic in T = t + 273.15 per kg times the density at normal conditions.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpN2(1000))
    1.391940469
    """
@overload
def CpN2(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpO2(t: float, /) -> Any:
    """CpO2(t)

    Mean specific heat of O2 between 0 °C and t, per normal m³.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpO2 : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpO2(t), "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]".

    References
    ----------
    The library's own fit of the mean isobaric specific heat between 0 °C and t, a cubic in T = t + 273.15 per kg times the density at normal conditions.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpO2(1000))
    1.477004818
    """
@overload
def CpO2(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpH2O(t: float, /) -> Any:
    """CpH2O(t)

    Mean specific heat of water vapour between 0 °C and t, per normal m³.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpH2O : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpH2O(t), "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]".

    References
    ----------
    The library's own fit of the mean isobaric specific heat between 0 °C and t, a cubic in T = t + 273.15 per kg times the density at normal conditions.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpH2O(1000))
    1.716263559
    """
@overload
def CpH2O(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpAir(t: float, /) -> Any:
    """CpAir(t)

    Mean specific heat of moist air between 0 °C and t, per normal m³ of dry air.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpAir : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpAir(t), "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]".

    References
    ----------
    0.21·CpO2 + 0.79·CpN2 + 0.0161·CpH2O: dry air with the water vapour it carries.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpAir(1000))
    1.437435826
    """
@overload
def CpAir(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def HAir(tg: float, /) -> Any:
    """HAir(tg)

    Enthalpy of moist air above 0 °C, per normal m³ of dry air.

    Parameters
    ----------
    tg : array_like
        Air temperature, °C.

    Returns
    -------
    HAir : ndarray or scalar
        The value, kJ/m³.
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: HAir(tg), "h powietrza  - kJ/um3 ".

    References
    ----------
    Tg·CpAir(tg), counted from 0 °C.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.HAir(1000))
    1437.435826
    """
@overload
def HAir(tg: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpAsh(t: float, /) -> Any:
    """CpAsh(t)

    Mean specific heat of ash between 0 °C and t.

    Parameters
    ----------
    t : array_like
        Temperature, °C.

    Returns
    -------
    CpAsh : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain: none: the fit is evaluated for any t, not clipped.

    Notes
    -----
    As registered with the calculation host: CpAsh(t), "Cieplo wlasciwe CP..[kJ/(kgC)] t[Cels]".

    References
    ----------
    The library's own fit of the mean specific heat of ash between 0 °C and t, a polynomial in t.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpAsh(1000))
    0.9828284615
    """
@overload
def CpAsh(t: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def V0Air(Fuel: _Composition, /) -> Any:
    """V0Air(Fuel)

    Theoretical air of one unit of fuel, normal m³.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    V0Air : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: V0Air(Fuel), "teor. zapotrzebowanie pow.".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.V0Air([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    5.80534
    """
@overload
def V0Air(Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VO2(f: float, Fuel: _Composition, /) -> Any:
    """VO2(f, Fuel)

    Excess oxygen in the flue gas, normal m³ (negative for f < 1).

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VO2 : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VO2(f,Fuel), "O2 w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.24382428
    """
@overload
def VO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VN2(f: float, Fuel: _Composition, /) -> Any:
    """VN2(f, Fuel)

    Nitrogen in the flue gas, normal m³.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VN2 : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VN2(f,Fuel), "N2 w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VN2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    5.51146232
    """
@overload
def VN2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VCO2(f: float, Fuel: _Composition, /) -> Any:
    """VCO2(f, Fuel)

    Carbon dioxide in the flue gas, normal m³ (legacy edition: with the sulphur dioxide); f is not used.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VCO2 : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VCO2(f,Fuel), "CO2 w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VCO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    1.04496
    """
@overload
def VCO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VH2O(f: float, Fuel: _Composition, /) -> Any:
    """VH2O(f, Fuel)

    Water vapour in the flue gas with the moisture of the air, normal m³.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VH2O : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VH2O(f,Fuel), "H2O w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VH2O(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.6801591688
    """
@overload
def VH2O(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VSO2(f: float, Fuel: _Composition, /) -> Any:
    """VSO2(f, Fuel)

    Sulphur dioxide in the flue gas, normal m³ (0 for a gas); f is not used.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VSO2 : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VSO2(f,Fuel), "SO2 w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VSO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.0069975
    """
@overload
def VSO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def VGas(f: float, Fuel: _Composition, /) -> Any:
    """VGas(f, Fuel)

    Total wet flue gas, normal m³.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    VGas : ndarray or scalar
        The value, m³/kg (a gas: m³/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: VGas(f,Fuel), "H2O w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VGas(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    7.487400746
    """
@overload
def VGas(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def rCO2(f: float, Fuel: _Composition, /) -> Any:
    """rCO2(f, Fuel)

    Volume fraction of carbon dioxide in the flue gas.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    rCO2 : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11), or that gives no flue gas.

    Notes
    -----
    As registered with the calculation host: rCO2(f,Fuel), "rCO2 - udzial w spalinach - ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.rCO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.139562451
    """
@overload
def rCO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def rH2O(f: float, Fuel: _Composition, /) -> Any:
    """rH2O(f, Fuel)

    Volume fraction of water vapour in the flue gas.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    rH2O : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11), or that gives no flue gas.

    Notes
    -----
    As registered with the calculation host: rH2O(f,Fuel), "rH2O - udzial w spalinach - ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.rH2O(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.09084049217
    """
@overload
def rH2O(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def rO2(f: float, Fuel: _Composition, /) -> Any:
    """rO2(f, Fuel)

    Volume fraction of oxygen in the flue gas.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    rO2 : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11), or that gives no flue gas.

    Notes
    -----
    As registered with the calculation host: rO2(f,Fuel), "rO2 - udzial w spalinach - ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.rO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.03256460931
    """
@overload
def rO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def rN2(f: float, Fuel: _Composition, /) -> Any:
    """rN2(f, Fuel)

    Volume fraction of nitrogen in the flue gas.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    rN2 : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11), or that gives no flue gas.

    Notes
    -----
    As registered with the calculation host: rN2(f,Fuel), "rN2 - udzialw spalinach - ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.rN2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.7360982145
    """
@overload
def rN2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def rSO2(f: float, Fuel: _Composition, /) -> Any:
    """rSO2(f, Fuel)

    Volume fraction of sulphur dioxide in the flue gas.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    rSO2 : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11), or that gives no flue gas.

    Notes
    -----
    As registered with the calculation host: rSO2(f,Fuel), "rSO2 - udzialw spalinach - ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.rSO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.0009345699847
    """
@overload
def rSO2(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CAsh(f: float, Fuel: _Composition, /) -> Any:
    """CAsh(f, Fuel)

    Fly ash per mass of flue gas (A·a)/(1.306·f·V0 + 1 − A).

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    CAsh : ndarray or scalar
        The value, kg/kg.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: CAsh(f,Fuel), "CAsh w spalinach - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CAsh(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.01818525529
    """
@overload
def CAsh(f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpGas(tg: float, f: float, Fuel: _Composition, /) -> Any:
    """CpGas(tg, f, Fuel)

    Mean heat capacity between 0 °C and tg of the flue gas of one unit of fuel (with the carried-off ash of a solid fuel).

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    CpGas : ndarray or scalar
        The value, kJ/(kg·K) (a gas: kJ/(m³·K)).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: CpGas(tg,f,Fuel), "Cp spalin - kJ/(K*kg) ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpGas(1000, 1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    11.72551577
    """
@overload
def CpGas(tg: ArrayLike, f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def HGas(tg: float, f: float, Fuel: _Composition, /) -> Any:
    """HGas(tg, f, Fuel)

    Enthalpy above 0 °C of the flue gas of one unit of fuel, tg·CpGas.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    HGas : ndarray or scalar
        The value, kJ/kg (a gas: kJ/m³).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: HGas(tg,f,Fuel), "H spalin - kJ/(K*kg) ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.HGas(1000, 1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    11725.51577
    """
@overload
def HGas(tg: ArrayLike, f: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def FiCross(n: float, tsp1: float, tsp2: float, t1: float, t2: float, /) -> Any:
    """FiCross(n, tsp1, tsp2, t1, t2)

    Correction factor of cross flow with n passes on the counterflow log-mean difference.

    Parameters
    ----------
    n : array_like
        Number of passes.
    tsp1 : array_like
        Flue-gas inlet temperature, °C.
    tsp2 : array_like
        Flue-gas outlet temperature, °C.
    t1 : array_like
        Heated-stream inlet temperature, °C.
    t2 : array_like
        Heated-stream outlet temperature, °C.

    Returns
    -------
    FiCross : ndarray or scalar
        The value.
        Outside its domain: NaN or ±∞ for end differences of opposite sign or zero, P = 1 or equal inlet temperatures; the 500th value where the iteration has not settled.

    Notes
    -----
    As registered with the calculation host: FiCross(n,tsp1,tsp2,t1,t2), "wsp. korekcji wym. typu cross".

    References
    ----------
    The library's own relation for the correction factor F(P, R, n) of cross flow, solved by fixed-point iteration.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.FiCross(2, 900, 700, 400, 540))
    0.9908463039
    """
@overload
def FiCross(n: ArrayLike, tsp1: ArrayLike, tsp2: ArrayLike, t1: ArrayLike, t2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def dtCross(n: float, tsp1: float, tsp2: float, t1: float, t2: float, /) -> Any:
    """dtCross(n, tsp1, tsp2, t1, t2)

    Mean temperature difference of cross flow with n passes.

    Parameters
    ----------
    n : array_like
        Number of passes.
    tsp1 : array_like
        Flue-gas inlet temperature, °C.
    tsp2 : array_like
        Flue-gas outlet temperature, °C.
    t1 : array_like
        Heated-stream inlet temperature, °C.
    t2 : array_like
        Heated-stream outlet temperature, °C.

    Returns
    -------
    dtCross : ndarray or scalar
        The value, K.
        Outside its domain: NaN or ±∞ for end differences of opposite sign or zero, P = 1 or equal inlet temperatures; the 500th value where the iteration has not settled.

    Notes
    -----
    As registered with the calculation host: dtCross(n,tsp1,tsp2,t1,t2), "log.dt dla wym. typu cross".

    References
    ----------
    The counterflow log-mean difference times the cross-flow correction factor F of FiCross.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.dtCross(2, 900, 700, 400, 540))
    326.0765171
    """
@overload
def dtCross(n: ArrayLike, tsp1: ArrayLike, tsp2: ArrayLike, t1: ArrayLike, t2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def dtCounterflow(tsp1: float, tsp2: float, t1: float, t2: float, /) -> Any:
    """dtCounterflow(tsp1, tsp2, t1, t2)

    Log-mean temperature difference of counterflow.

    Parameters
    ----------
    tsp1 : array_like
        Flue-gas inlet temperature, °C.
    tsp2 : array_like
        Flue-gas outlet temperature, °C.
    t1 : array_like
        Heated-stream inlet temperature, °C.
    t2 : array_like
        Heated-stream outlet temperature, °C.

    Returns
    -------
    dtCounterflow : ndarray or scalar
        The value, K.
        Outside its domain: NaN or ±∞ for end differences of opposite sign or zero.

    Notes
    -----
    As registered with the calculation host: dtCounterflow(tsp1,tsp2,t1,t2), "log.dt dla przeciwpradu".

    References
    ----------
    The log-mean temperature difference (d2 − d1)/ln(d2/d1) of the end differences.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.dtCounterflow(900, 700, 400, 540))
    329.0888969
    """
@overload
def dtCounterflow(tsp1: ArrayLike, tsp2: ArrayLike, t1: ArrayLike, t2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def dtCoflow(tsp1: float, tsp2: float, t1: float, t2: float, /) -> Any:
    """dtCoflow(tsp1, tsp2, t1, t2)

    Log-mean temperature difference of parallel flow.

    Parameters
    ----------
    tsp1 : array_like
        Flue-gas inlet temperature, °C.
    tsp2 : array_like
        Flue-gas outlet temperature, °C.
    t1 : array_like
        Heated-stream inlet temperature, °C.
    t2 : array_like
        Heated-stream outlet temperature, °C.

    Returns
    -------
    dtCoflow : ndarray or scalar
        The value, K.
        Outside its domain: NaN or ±∞ for end differences of opposite sign or zero.

    Notes
    -----
    As registered with the calculation host: dtCoflow(tsp1,tsp2,t1,t2), "log.dt dla wspolpradu".

    References
    ----------
    The log-mean temperature difference (d2 − d1)/ln(d2/d1) of the end differences.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.dtCoflow(900, 700, 400, 540))
    298.3936898
    """
@overload
def dtCoflow(tsp1: ArrayLike, tsp2: ArrayLike, t1: ArrayLike, t2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def EmisGas(tg: float, f: float, s: float, Fuel: _Composition, /) -> Any:
    """EmisGas(tg, f, s, Fuel)

    Emissivity of the flue gas of a layer s at 1 bar, the fly ash of a solid fuel included.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    s : array_like
        Thickness of the radiating layer, m.
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    EmisGas : ndarray or scalar
        The value.
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: EmisGas(tg,f,s,Fuel), "emisyjnosc spalin - ".

    References
    ----------
    Grey-gas emissivity 1 − exp(−k·s) of boiler thermal design, the absorption coefficient k from the CO2 and H2O fractions and, for a solid fuel, the fly ash.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.EmisGas(1100, 1.2, 5, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    0.6915133115
    """
@overload
def EmisGas(tg: ArrayLike, f: ArrayLike, s: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfa1c(tg: float, vel: float, r: float, dz: float, s1: float, s2: float, z2: float, /) -> Any:
    """Alfa1c(tg, vel, r, dz, s1, s2, z2)

    Heat-transfer coefficient of flue gas across an in-line tube bank.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    vel : array_like
        Flue-gas velocity, m/s.
    r : array_like
        Volume fraction of water vapour in the flue gas.
    dz : array_like
        Outer tube diameter, m.
    s1 : array_like
        Transverse tube pitch, m.
    s2 : array_like
        Longitudinal tube pitch, m.
    z2 : array_like
        Number of tube rows along the flow.

    Returns
    -------
    Alfa1c : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: NaN for r outside about 0.0002 … 0.35, where the corrections of the flue-gas properties are not defined; zero diameters or velocities give ±∞ or NaN.

    Notes
    -----
    As registered with the calculation host: Alfa1c(tg,vel,r,dz,s1,s2,z2), "wsp. wnikania od spalin - ".

    References
    ----------
    The cross-flow correlation of boiler thermal design for an in-line bank, Nu = 0.2·c_z·c_s·Re^0.65·Pr^0.33, with the water-vapour corrections of the flue gas.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfa1c(900, 10, 0.08, 0.038, 0.1, 0.09, 12))
    71.32344061
    """
@overload
def Alfa1c(tg: ArrayLike, vel: ArrayLike, r: ArrayLike, dz: ArrayLike, s1: ArrayLike, s2: ArrayLike, z2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfa1s(tg: float, vel: float, r: float, dz: float, s1: float, s2: float, z2: float, /) -> Any:
    """Alfa1s(tg, vel, r, dz, s1, s2, z2)

    Heat-transfer coefficient of flue gas across a staggered tube bank.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    vel : array_like
        Flue-gas velocity, m/s.
    r : array_like
        Volume fraction of water vapour in the flue gas.
    dz : array_like
        Outer tube diameter, m.
    s1 : array_like
        Transverse tube pitch, m.
    s2 : array_like
        Longitudinal tube pitch, m.
    z2 : array_like
        Number of tube rows along the flow.

    Returns
    -------
    Alfa1s : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: NaN for r outside about 0.0002 … 0.35, where the corrections of the flue-gas properties are not defined; zero diameters or velocities give ±∞ or NaN.

    Notes
    -----
    As registered with the calculation host: Alfa1s(tg,vel,r,dz,s1,s2,z2), "wsp. wnikania od spalin - ".

    References
    ----------
    The cross-flow correlation of boiler thermal design for a staggered bank, Nu = c_z·c_s·Re^0.6·Pr^0.33, with the water-vapour corrections of the flue gas.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfa1s(900, 10, 0.08, 0.038, 0.1, 0.09, 12))
    81.41789771
    """
@overload
def Alfa1s(tg: ArrayLike, vel: ArrayLike, r: ArrayLike, dz: ArrayLike, s1: ArrayLike, s2: ArrayLike, z2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfa1sAir(tair: float, vel: float, dz: float, s1: float, s2: float, z2: float, /) -> Any:
    """Alfa1sAir(tair, vel, dz, s1, s2, z2)

    Heat-transfer coefficient of air across a staggered tube bank.

    Parameters
    ----------
    tair : array_like
        Air temperature, °C.
    vel : array_like
        Air velocity, m/s.
    dz : array_like
        Outer tube diameter, m.
    s1 : array_like
        Transverse tube pitch, m.
    s2 : array_like
        Longitudinal tube pitch, m.
    z2 : array_like
        Number of tube rows along the flow.

    Returns
    -------
    Alfa1sAir : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: zero diameters or velocities give ±∞ or NaN.

    Notes
    -----
    As registered with the calculation host: Alfa1sAir(tair,vel,dz,s1,s2,z2), "wsp. wnikania od powietrza - ".

    References
    ----------
    The cross-flow correlation of boiler thermal design for a staggered bank, Nu = c_z·c_s·Re^0.6·Pr^0.33, with the properties of air.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfa1sAir(200, 8, 0.038, 0.1, 0.09, 12))
    70.44315776
    """
@overload
def Alfa1sAir(tair: ArrayLike, vel: ArrayLike, dz: ArrayLike, s1: ArrayLike, s2: ArrayLike, z2: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfa2Gas(tg: float, vel: float, r: float, dw: float, /) -> Any:
    """Alfa2Gas(tg, vel, r, dw)

    Heat-transfer coefficient of flue gas flowing along inside tubes.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    vel : array_like
        Flue-gas velocity, m/s.
    r : array_like
        Volume fraction of water vapour in the flue gas.
    dw : array_like
        Inner tube diameter, m.

    Returns
    -------
    Alfa2Gas : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: NaN for r outside about 0.0002 … 0.35, where the corrections of the flue-gas properties are not defined; zero diameters or velocities give ±∞ or NaN.

    Notes
    -----
    As registered with the calculation host: Alfa2Gas(tg,vel,r,dw), "wsp. wnikania od spalin - ".

    References
    ----------
    Nu = 0.023·Re^0.8·Pr^0.4 (the Dittus–Boelter form) for flow inside tubes.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfa2Gas(900, 15, 0.08, 0.05))
    33.66260491
    """
@overload
def Alfa2Gas(tg: ArrayLike, vel: ArrayLike, r: ArrayLike, dw: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfar(tg: float, tsurf: float, emis: float, /) -> Any:
    """Alfar(tg, tsurf, emis)

    Radiation coefficient of flue gas to a wall of emissivity 0.85.

    Parameters
    ----------
    tg : array_like
        Flue-gas temperature, °C.
    tsurf : array_like
        Wall surface temperature, °C.
    emis : array_like
        Emissivity of the flue gas.

    Returns
    -------
    Alfar : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: NaN for tsurf = tg.

    Notes
    -----
    As registered with the calculation host: Alfar(tg,tsurf,emis), "wsp. promieniowania spalin - ".

    References
    ----------
    Radiation of the flue gas to a grey wall of emissivity 0.85, with the Stefan–Boltzmann constant 5.67e-8 W/(m²·K⁴).

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfar(900, 500, 0.2))
    37.0315648
    """
@overload
def Alfar(tg: ArrayLike, tsurf: ArrayLike, emis: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Alfa2(t: float, p: float, vel: float, dw: float, /) -> Any:
    """Alfa2(t, p, vel, dw)

    Heat-transfer coefficient of water or steam flowing along inside tubes.

    Parameters
    ----------
    t : array_like
        Temperature, °C. Admitted 0.01 … 800 °C; outside it (or NaN) the element is NaN with a RangeWarning (host code 3).
    p : array_like
        Pressure, MPa. Admitted 0.0006112 … 100 MPa; outside it (or NaN) the element is NaN with a RangeWarning (host code 4).
    vel : array_like
        Velocity, m/s.
    dw : array_like
        Inner tube diameter, m.

    Returns
    -------
    Alfa2 : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain: NaN where the water and steam properties have no value; zero diameters or velocities give ±∞ or NaN.

    Notes
    -----
    As registered with the calculation host: Alfa2(t,p,vel,dw), "wsp. konwekcji dla wody - omywanie wzdluzne".

    References
    ----------
    Nu = 0.023·Re^0.8·Pr^0.4 (the Dittus–Boelter form) for flow inside tubes; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; the IAPWS Formulation 2011 for the Thermal Conductivity of Ordinary Water Substance (IAPWS R15-11) with its critical enhancement evaluated from IAPWS-IF97 as the release recommends for industrial use; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Alfa2(480, 13.5, 15, 0.03))
    2920.775381
    """
@overload
def Alfa2(t: ArrayLike, p: ArrayLike, vel: ArrayLike, dw: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def Tadiab(f: float, Q: float, Fuel: _Composition, /) -> Any:
    """Tadiab(f, Q, Fuel)

    Adiabatic temperature of the flue gas for the heat input Q.

    Parameters
    ----------
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Q : array_like
        Heat input per kg of fuel (per normal m³ of a gas), kJ/kg.
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    Tadiab : ndarray or scalar
        The value, °C.
        Outside its domain (of the compositions of a length admitted above): NaN for a heat input the flue gas cannot take up, or a fuel row no formula takes.

    Notes
    -----
    As registered with the calculation host: Tadiab(f,Q,Fuel), "Temp adiabatyczna spalin - Cels.".

    References
    ----------
    The heat balance Q = CpGas(t)·t, solved by fixed-point iteration from 1200 °C.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.Tadiab(1.2, 25000, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    1972.211793
    """
@overload
def Tadiab(f: ArrayLike, Q: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def FindtKpBis(tg: float, f: float, Q: float, Bo: float, Fkp: float, s: float, Psi: float, M: float, Fuel: _Composition, /) -> Any:
    """FindtKpBis(tg, f, Q, Bo, Fkp, s, Psi, M, Fuel)

    Furnace exit temperature consistent with its heat balance, iterated from tg.

    Parameters
    ----------
    tg : array_like
        Starting value of the furnace exit temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Q : array_like
        Heat input per kg of fuel (per normal m³ of a gas), kJ/kg.
    Bo : array_like
        Fuel flow (normal m³/s of a gas), kg/s.
    Fkp : array_like
        Furnace wall area, m².
    s : array_like
        Effective radiating thickness, m.
    Psi : array_like
        Thermal efficiency factor of the walls.
    M : array_like
        Furnace parameter M.
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    FindtKpBis : ndarray or scalar
        The value, °C.
        Outside its domain (of the compositions of a length admitted above): NaN for a heat input the flue gas cannot take up, an exit temperature equal to the adiabatic temperature, or a fuel row no formula takes.

    Notes
    -----
    As registered with the calculation host: FindtKpBis(tg, f, Q, Bo, Fkp, s, Psi, M, Fuel), "Temp spalin na wylocie z komory - Cels.".

    References
    ----------
    The furnace heat balance with radiation of boiler thermal design, T″ = Ta/(1 + M·(ψ·a/N)^0.6), iterated to consistency from tg.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.FindtKpBis(1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    962.0450769
    """
@overload
def FindtKpBis(tg: ArrayLike, f: ArrayLike, Q: ArrayLike, Bo: ArrayLike, Fkp: ArrayLike, s: ArrayLike, Psi: ArrayLike, M: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def tKpBis(tg: float, f: float, Q: float, Bo: float, Fkp: float, s: float, Psi: float, M: float, Fuel: _Composition, /) -> Any:
    """tKpBis(tg, f, Q, Bo, Fkp, s, Psi, M, Fuel)

    Furnace exit temperature from the heat balance at the assumed exit temperature tg.

    Parameters
    ----------
    tg : array_like
        Assumed furnace exit temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    Q : array_like
        Heat input per kg of fuel (per normal m³ of a gas), kJ/kg.
    Bo : array_like
        Fuel flow (normal m³/s of a gas), kg/s.
    Fkp : array_like
        Furnace wall area, m².
    s : array_like
        Effective radiating thickness, m.
    Psi : array_like
        Thermal efficiency factor of the walls.
    M : array_like
        Furnace parameter M.
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    tKpBis : ndarray or scalar
        The value, °C.
        Outside its domain (of the compositions of a length admitted above): NaN for a heat input the flue gas cannot take up, an exit temperature equal to the adiabatic temperature, or a fuel row no formula takes.

    Notes
    -----
    As registered with the calculation host: tKpBis(tg, f, Q, Bo, Fkp, s, Psi, M, Fuel), "Temp spalin na wylocie z komory - Cels.".

    References
    ----------
    The furnace heat balance with radiation of boiler thermal design, T″ = Ta/(1 + M·(ψ·a/N)^0.6), evaluated once at tg.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.tKpBis(1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    971.3900204
    """
@overload
def tKpBis(tg: ArrayLike, f: ArrayLike, Q: ArrayLike, Bo: ArrayLike, Fkp: ArrayLike, s: ArrayLike, Psi: ArrayLike, M: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def kLUVO(tair: float, tg: float, fair: float, f: float, B: float, Psi: float, deff: float, A: float, FL: float, Fuel: _Composition, /) -> Any:
    """kLUVO(tair, tg, fair, f, B, Psi, deff, A, FL, Fuel)

    Overall heat-transfer coefficient of a rotary regenerative air heater.

    Parameters
    ----------
    tair : array_like
        Mean air temperature, °C.
    tg : array_like
        Mean flue-gas temperature, °C.
    fair : array_like
        Air through the heater over the theoretical air.
    f : array_like
        Excess-air ratio (actual over theoretical air).
    B : array_like
        Fuel flow (normal m³/s of a gas), kg/s.
    Psi : array_like
        Factor on the coefficient.
    deff : array_like
        Equivalent channel diameter, m.
    A : array_like
        Coefficient of the element correlation.
    FL : array_like
        Free flow area of the rotor, m².
    Fuel : array_like, shape (..., n)
        Fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O, fuel vector of n = 8 or 11 or 12 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; another n is a ValueError, where the host gives NaN.

    Returns
    -------
    kLUVO : ndarray or scalar
        The value, W/(m²·K).
        Outside its domain (of the compositions of a length admitted above): NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11).

    Notes
    -----
    As registered with the calculation host: kLUVO(tair, tg, fair, f, B, Psi, deff, A, FL, Fuel), "Wsp. przenikania LUVO".

    References
    ----------
    Nu = A·Re^0.8·Pr^0.4 on the gas and the air side of a rotor of 13 sectors (7 gas, 4 air), k = Psi/(1/α_gas + 1/α_air).

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.kLUVO(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    18.02579518
    """
@overload
def kLUVO(tair: ArrayLike, tg: ArrayLike, fair: ArrayLike, f: ArrayLike, B: ArrayLike, Psi: ArrayLike, deff: ArrayLike, A: ArrayLike, FL: ArrayLike, Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


def XBspec(Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]:
    """XBspec(Fuel)

    Biomass as pseudo-species [H2O, CO2, CO, H2, C]: moisture, volatile CO2, CO and H2, char carbon.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.

    Returns
    -------
    XBspec : ndarray or scalar
        Row of 5 values per element, the trailing axis of the result, kmol/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: XBspec(Fuel), "Sklad biomasy - kmol/kg ".

    On dask arrays, which take no fixed dimension from a ufunc's signature:
    ``dask.array.apply_gufunc(boilerfn.if97.XBspec, "(n)->(k)", Fuel, output_sizes={"k": 5})``.

    References
    ----------
    Resolution of the proximate and ultimate analysis into the pseudo-species H2O, CO2, CO, H2 and C.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.XBspec([0.2, 0.01, 0.5, 0.06, 0.44, 0.82]).tolist())
    [0.01111111111, 0.0006583333333, 0.02040833333, 0.0237, 0.01185]
    """


@overload
def V0AirC(Fuel: _Composition, /) -> Any:
    """V0AirC(Fuel)

    Theoretical air of coal, normal m³ per kg.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the ash carried off, composition row of n = 8 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 7 is a ValueError, where the host gives NaN; n = 9 to 32 gives the value of the first 8 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.

    Returns
    -------
    V0AirC : ndarray or scalar
        The value, m³/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: V0AirC(Fuel), "Zapotrzebowanie na powietrze dla wegla - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.V0AirC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9]))
    5.8053375
    """
@overload
def V0AirC(Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


def VspC(Fuel: _Composition | ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]:
    """VspC(Fuel, f)

    Flue gas of coal as the row [H2O, CO2 + SO2, O2, N2], normal m³ per kg.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the ash carried off, composition row of n = 8 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 7 is a ValueError, where the host gives NaN; n = 9 to 32 gives the value of the first 8 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    VspC : ndarray or scalar
        Row of 4 values per element, the trailing axis of the result, m³/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: VspC(Fuel,f), "Sklad spalin z wegla - um3/kg ".

    On dask arrays, which take no fixed dimension from a ufunc's signature:
    ``dask.array.apply_gufunc(boilerfn.if97.VspC, "(n),()->(k)", Fuel, f, output_sizes={"k": 4})``.

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1.2).tolist())
    [0.6801591205, 1.0519575, 0.243824175, 5.51145995]
    """


@overload
def VtspC(Fuel: _Composition, f: float, /) -> Any:
    """VtspC(Fuel, f)

    Total flue gas of coal, normal m³ per kg.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the ash carried off, composition row of n = 8 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 7 is a ValueError, where the host gives NaN; n = 9 to 32 gives the value of the first 8 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    VtspC : ndarray or scalar
        The value, m³/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: VtspC(Fuel,f), "Calkowita ilosc spalin z wegla - um3/kg ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VtspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1.2))
    7.487400746
    """
@overload
def VtspC(Fuel: _Composition | ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpspC(Fuel: _Composition, tg: float, f: float, /) -> Any:
    """CpspC(Fuel, tg, f)

    Mean heat capacity between 0 °C and tg of the flue gas and carried-off ash of 1 kg of coal.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the ash carried off, composition row of n = 8 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 7 is a ValueError, where the host gives NaN; n = 9 to 32 gives the value of the first 8 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    CpspC : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: CpspC(Fuel,tg,f), "pojemnosc cieplna spalin z wegla - um3/kg ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1000, 1.2))
    11.72551223
    """
@overload
def CpspC(Fuel: _Composition | ArrayLike, tg: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def HspC(Fuel: _Composition, tg: float, f: float, /) -> Any:
    """HspC(Fuel, tg, f)

    Enthalpy above 0 °C of the flue gas and carried-off ash of 1 kg of coal, tg·CpspC.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the ash carried off, composition row of n = 8 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 7 is a ValueError, where the host gives NaN; n = 9 to 32 gives the value of the first 8 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    HspC : ndarray or scalar
        The value, kJ/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: HspC(Fuel,tg,f), "entalpia cieplna spalin z wegla - um3/kg ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.HspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1000, 1.2))
    11725.51223
    """
@overload
def HspC(Fuel: _Composition | ArrayLike, tg: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def V0AirG(Fuel: _Composition, /) -> Any:
    """V0AirG(Fuel)

    Theoretical air of a fuel gas, normal m³ per normal m³.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume fractions, composition row of n = 11 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 10 is a ValueError, where the host gives NaN; n = 12 to 32 gives the value of the first 11 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.

    Returns
    -------
    V0AirG : ndarray or scalar
        The value, m³/m³.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: V0AirG(Fuel), "Zapotrzebowanie na powietrze dla gazu - um3/um3 ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.V0AirG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0]))
    9.6152
    """
@overload
def V0AirG(Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


def VspG(Fuel: _Composition | ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]:
    """VspG(Fuel, f)

    Flue gas of a fuel gas as the row [H2O, CO2, O2, N2], normal m³ per normal m³.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume fractions, composition row of n = 11 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 10 is a ValueError, where the host gives NaN; n = 12 to 32 gives the value of the first 11 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    VspG : ndarray or scalar
        Row of 4 values per element, the trailing axis of the result, m³/m³.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: VspG(Fuel,f), "Sklad spalin z gazu - um3/um3 ".

    On dask arrays, which take no fixed dimension from a ufunc's signature:
    ``dask.array.apply_gufunc(boilerfn.if97.VspG, "(n),()->(k)", Fuel, f, output_sizes={"k": 4})``.

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1.2).tolist())
    [2.15480472, 1.025, 0.4038384, 9.1302096]
    """


@overload
def VtspG(Fuel: _Composition, f: float, /) -> Any:
    """VtspG(Fuel, f)

    Total flue gas of a fuel gas, normal m³ per normal m³.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume fractions, composition row of n = 11 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 10 is a ValueError, where the host gives NaN; n = 12 to 32 gives the value of the first 11 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    VtspG : ndarray or scalar
        The value, m³/m³.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: VtspG(Fuel,f), "Calkowita ilosc spalin z gazu - um3/um3 ".

    References
    ----------
    The combustion stoichiometry of the fuel's composition: normal m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VtspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1.2))
    12.71385272
    """
@overload
def VtspG(Fuel: _Composition | ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpspG(Fuel: _Composition, tg: float, f: float, /) -> Any:
    """CpspG(Fuel, tg, f)

    Mean heat capacity between 0 °C and tg of the flue gas of 1 normal m³ of a fuel gas.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume fractions, composition row of n = 11 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 10 is a ValueError, where the host gives NaN; n = 12 to 32 gives the value of the first 11 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    CpspG : ndarray or scalar
        The value, kJ/(m³·K).
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: CpspG(Fuel,tg,f), "pojemnosc cieplna spalin z gazu - um3/um3 ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1000, 1.2))
    19.29270067
    """
@overload
def CpspG(Fuel: _Composition | ArrayLike, tg: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def HspG(Fuel: _Composition, tg: float, f: float, /) -> Any:
    """HspG(Fuel, tg, f)

    Enthalpy above 0 °C of the flue gas of 1 normal m³ of a fuel gas, tg·CpspG.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume fractions, composition row of n = 11 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 10 is a ValueError, where the host gives NaN; n = 12 to 32 gives the value of the first 11 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    f : array_like
        Excess-air ratio (actual over theoretical air).

    Returns
    -------
    HspG : ndarray or scalar
        The value, kJ/m³.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them.

    Notes
    -----
    As registered with the calculation host: HspG(Fuel,tg,f), "entalpia cieplna spalin z gazu - um3/um3 ".

    References
    ----------
    The mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for the carried-off ash of a solid fuel) weighted by their stoichiometric amounts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.HspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1000, 1.2))
    19292.70067
    """
@overload
def HspG(Fuel: _Composition | ArrayLike, tg: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def V0AirB(Fuel: _Composition, /) -> Any:
    """V0AirB(Fuel)

    Theoretical air of biomass, normal m³ per kg.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.

    Returns
    -------
    V0AirB : ndarray or scalar
        The value, m³/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: V0AirB(Fuel), "Zapotrzebowanie na powietrze dla biomasy - um3/kg ".

    References
    ----------
    The oxygen demand of the pseudo-species, 107.184 m³ of air per kmol of oxygen.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.V0AirB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82]))
    3.6339842
    """
@overload
def V0AirB(Fuel: _Composition | ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


def VspB(Fuel: _Composition | ArrayLike, r: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]:
    """VspB(Fuel, r, f)

    Products of biomass at conversion r as the row [H2O, CO2, CO, H2, O2, N2, unburnt char].

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    r : array_like
        Degree of conversion (fraction of the fuel that has reacted).
    f : array_like
        Excess-air ratio referred to the oxygen demand of the whole fuel.

    Returns
    -------
    VspB : ndarray or scalar
        Row of 7 values per element, the trailing axis of the result, m³/kg (the unburnt char: kg/kg).
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: VspB(Fuel, r, f), "Sklad spalin z biomasy - kmol/kg ".

    On dask arrays, which take no fixed dimension from a ufunc's signature:
    ``dask.array.apply_gufunc(boilerfn.if97.VspB, "(n),(),()->(k)", Fuel, r, f, output_sizes={"k": 7})``.

    References
    ----------
    The pseudo-species of the fuel burnt in a fixed order (hydrogen to water, carbon monoxide to carbon dioxide, char to carbon monoxide, carbon monoxide again) as far as the oxygen supplied lasts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1, 1.2).tolist())
    [0.7797688889, 0.7373333333, 0, 0, 0.1518906667, 3.44943704, 0]
    """


@overload
def VtspB(Fuel: _Composition, r: float, f: float, /) -> Any:
    """VtspB(Fuel, r, f)

    Total gas volume of the products of biomass at conversion r (char not counted), normal m³ per kg.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    r : array_like
        Degree of conversion (fraction of the fuel that has reacted).
    f : array_like
        Excess-air ratio referred to the oxygen demand of the whole fuel.

    Returns
    -------
    VtspB : ndarray or scalar
        The value, m³/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: VtspB(Fuel,r,f), "Calkowita ilosc spalin z gazu - um3/um3 ".

    References
    ----------
    The pseudo-species of the fuel burnt in a fixed order (hydrogen to water, carbon monoxide to carbon dioxide, char to carbon monoxide, carbon monoxide again) as far as the oxygen supplied lasts.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.VtspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1, 1.2))
    5.118429929
    """
@overload
def VtspB(Fuel: _Composition | ArrayLike, r: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def CpspB(Fuel: _Composition, tg: float, r: float, f: float, /) -> Any:
    """CpspB(Fuel, tg, r, f)

    Mean heat capacity between 0 °C and tg of the products, the unconverted solid and its water, per kg of biomass.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    r : array_like
        Degree of conversion (fraction of the fuel that has reacted).
    f : array_like
        Excess-air ratio referred to the oxygen demand of the whole fuel.

    Returns
    -------
    CpspB : ndarray or scalar
        The value, kJ/(kg·K).
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: CpspB(Fuel,tg,r,f), "pojemnosc cieplna spalin z gazu - um3/um3 ".

    References
    ----------
    The mean specific heats of the products (CpN2, CpO2, CpCO2, CpH2O), of the unconverted solid (CpAsh) and of its water.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.CpspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1000, 1, 1.2))
    8.010856224
    """
@overload
def CpspB(Fuel: _Composition | ArrayLike, tg: ArrayLike, r: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def HspB(Fuel: _Composition, tg: float, r: float, f: float, /) -> Any:
    """HspB(Fuel, tg, r, f)

    Enthalpy above 0 °C of the products, the unconverted solid and its water, per kg of biomass, tg·CpspB.

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    tg : array_like
        Flue-gas temperature, °C.
    r : array_like
        Degree of conversion (fraction of the fuel that has reacted).
    f : array_like
        Excess-air ratio referred to the oxygen demand of the whole fuel.

    Returns
    -------
    HspB : ndarray or scalar
        The value, kJ/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: HspB(Fuel,tg,r,f), "entalpia cieplna spalin z gazu - um3/um3 ".

    References
    ----------
    The mean specific heats of the products (CpN2, CpO2, CpCO2, CpH2O), of the unconverted solid (CpAsh) and of its water.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.HspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1000, 1, 1.2))
    8010.856224
    """
@overload
def HspB(Fuel: _Composition | ArrayLike, tg: ArrayLike, r: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def QwB(Fuel: _Composition, r: float, f: float, /) -> Any:
    """QwB(Fuel, r, f)

    Heating value left in the unconverted biomass and the combustible products (negative for r > 1).

    Parameters
    ----------
    Fuel : array_like, shape (..., n)
        Biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, oxygen and volatiles of the dry ash-free fuel, mass fractions, composition row of n = 6 components in fractions along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's column, gives NaN as in the host; n = 2 to 5 is a ValueError, where the host gives NaN; n = 7 to 32 gives the value of the first 6 columns, as in the host, and a CompositionWarning naming the ignored ones; n > 32 is a ValueError.
    r : array_like
        Degree of conversion (fraction of the fuel that has reacted).
    f : array_like
        Excess-air ratio referred to the oxygen demand of the whole fuel.

    Returns
    -------
    QwB : ndarray or scalar
        The value, kJ/kg.
        Outside its domain (of the compositions of a length admitted above): NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, and for a NaN r or f.

    Notes
    -----
    As registered with the calculation host: QwB(Fuel,r,f), "wartosc opalowa biomasy i produktow - kJ/kg ".

    References
    ----------
    The heating values of carbon monoxide (10120 kJ/kg), hydrogen (119000 kJ/kg) and carbon (33810 kJ/kg), less 2500 kJ/kg for the moisture of the fuel.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.QwB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 0.5, 1.2))
    7865.643667
    """
@overload
def QwB(Fuel: _Composition | ArrayLike, r: ArrayLike, f: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def DragColebrook(Re: float, d: float, eps: float, /) -> Any:
    """DragColebrook(Re, d, eps)

    Darcy friction factor of the Colebrook equation.

    Parameters
    ----------
    Re : array_like
        Reynolds number.
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.

    Returns
    -------
    DragColebrook : ndarray or scalar
        The value.
        Outside its domain: NaN where the Colebrook equation has no root: eps/d ≥ 3.71, Re ≤ 0, d = 0.

    Notes
    -----
    As registered with the calculation host: DragColebrook(Re, d, eps), "DragColebrook".

    References
    ----------
    The Colebrook equation 1/√λ = −2·log10(2.51/(Re·√λ) + eps/(3.71·d)), solved by secant steps to a change of 0.001 (its exact root where those fail).

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.DragColebrook(1e5, 0.05, 0.0001))
    0.02501297714
    """
@overload
def DragColebrook(Re: ArrayLike, d: ArrayLike, eps: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def cFrict(w: float, d: float, eps: float, rho: float, visc: float, /) -> Any:
    """cFrict(w, d, eps, rho, visc)

    Friction coefficient per length λ/d, Re = rho·w·d/visc.

    Parameters
    ----------
    w : array_like
        Velocity, m/s.
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    rho : array_like
        Density, kg/m³.
    visc : array_like
        Dynamic viscosity, Pa·s.

    Returns
    -------
    cFrict : ndarray or scalar
        The value, 1/m.
        Outside its domain: NaN where the Colebrook equation has no root: eps/d ≥ 3.71, Re ≤ 0, d = 0.

    Notes
    -----
    As registered with the calculation host: cFrict(w,d,eps,rho,visc), "Friction factor".

    References
    ----------
    The Colebrook equation 1/√λ = −2·log10(2.51/(Re·√λ) + eps/(3.71·d)), solved by secant steps to a change of 0.001 (its exact root where those fail).

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.cFrict(2, 0.05, 0.0001, 800, 0.0001))
    0.4722040461
    """
@overload
def cFrict(w: ArrayLike, d: ArrayLike, eps: ArrayLike, rho: ArrayLike, visc: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def cFrict1(G: float, d: float, eps: float, p: float, /) -> Any:
    """cFrict1(G, d, eps, p)

    Friction coefficient per length λ/d of saturated water at p, Re = G·d/μ′.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    cFrict1 : ndarray or scalar
        The value, 1/m.
        Outside its domain: NaN where the Colebrook equation has no root (eps/d ≥ 3.71, d = 0) or the saturated water at p has no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: cFrict1(G,d,eps,p), "Friction factor".

    References
    ----------
    The Colebrook equation 1/√λ = −2·log10(2.51/(Re·√λ) + eps/(3.71·d)), solved by secant steps to a change of 0.001 (its exact root where those fail); the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.cFrict1(1000, 0.05, 0.0001, 10))
    0.4735702632
    """
@overload
def cFrict1(G: ArrayLike, d: ArrayLike, eps: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def cFrict2(w: float, d: float, eps: float, p: float, /) -> Any:
    """cFrict2(w, d, eps, p)

    Friction coefficient per length λ/d of saturated water at p and velocity w.

    Parameters
    ----------
    w : array_like
        Velocity, m/s.
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    cFrict2 : ndarray or scalar
        The value, 1/m.
        Outside its domain: NaN where the Colebrook equation has no root (eps/d ≥ 3.71, d = 0) or the saturated water at p has no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: cFrict2(w,d,eps,p), "Friction factor".

    References
    ----------
    The Colebrook equation 1/√λ = −2·log10(2.51/(Re·√λ) + eps/(3.71·d)), solved by secant steps to a change of 0.001 (its exact root where those fail); the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.cFrict2(1.5, 0.05, 0.0001, 10))
    0.4733875905
    """
@overload
def cFrict2(w: ArrayLike, d: ArrayLike, eps: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def volFraction(x: float, p: float, /) -> Any:
    """volFraction(x, p)

    Homogeneous volumetric vapour fraction of saturated water and steam.

    Parameters
    ----------
    x : array_like
        Dryness fraction (mass fraction of vapour).
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    volFraction : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: volFraction(x, p), "volumetric fraction".

    References
    ----------
    The homogeneous model, β = 1/(1 + (1/x − 1)·ρ″/ρ′); IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.volFraction(0.3, 10))
    0.8417848571
    """
@overload
def volFraction(x: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def voidFraction_Thom(x: float, p: float, /) -> Any:
    """voidFraction_Thom(x, p)

    Void fraction of saturated water and steam after Thom.

    Parameters
    ----------
    x : array_like
        Dryness fraction (mass fraction of vapour).
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    voidFraction_Thom : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: voidFraction_Thom(x, p), "void fraction (Thom)".

    References
    ----------
    Thom's void fraction, α = 1/(1 + ((1 − x)/x)·(ρ″/ρ′)^0.89·(μ′/μ″)^0.18); the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.voidFraction_Thom(0.3, 10))
    0.7582082327
    """
@overload
def voidFraction_Thom(x: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def voidFraction_VDI(G: float, d: float, eps: float, p: float, x: float, /) -> Any:
    """voidFraction_VDI(G, d, eps, p, x)

    Void fraction of saturated water and steam by the VDI method.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    p : array_like
        Pressure of the saturated mixture, MPa.
    x : array_like
        Dryness fraction (mass fraction of vapour).

    Returns
    -------
    voidFraction_VDI : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated properties at p have no value, and in the separated-flow regime for eps ≤ 0.

    Notes
    -----
    As registered with the calculation host: voidFraction_VDI(G,d,eps,p,x), "void fraction (VDI)".

    References
    ----------
    The VDI method, by flow regime; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.voidFraction_VDI(1000, 0.05, 0.0001, 10, 0.3))
    0.8187703375
    """
@overload
def voidFraction_VDI(G: ArrayLike, d: ArrayLike, eps: ArrayLike, p: ArrayLike, x: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MultiplierTP_Thom(x: float, p: float, /) -> Any:
    """MultiplierTP_Thom(x, p)

    Two-phase friction multiplier (1 − x)/(1 − α) after Thom (not squared).

    Parameters
    ----------
    x : array_like
        Dryness fraction (mass fraction of vapour).
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    MultiplierTP_Thom : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: MultiplierTP_Thom(x, p), "Friction Multiplier (Thom)".

    References
    ----------
    Thom's multiplier (1 − x)/(1 − α) with Thom's void fraction; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MultiplierTP_Thom(0.3, 10))
    2.895053077
    """
@overload
def MultiplierTP_Thom(x: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MultiplierTP_Awada(G: float, d: float, eps: float, x: float, p: float, /) -> Any:
    """MultiplierTP_Awada(G, d, eps, x, p)

    Two-phase friction multiplier after Awada.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    x : array_like
        Dryness fraction (mass fraction of vapour).
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    MultiplierTP_Awada : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: MultiplierTP_Awada(G, d, eps, x, p), "Friction Multiplier (Awada)".

    References
    ----------
    Awada's two-phase multiplier with the friction factor of Churchill; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MultiplierTP_Awada(1000, 0.05, 0.0001, 0.3, 10))
    4.391542881
    """
@overload
def MultiplierTP_Awada(G: ArrayLike, d: ArrayLike, eps: ArrayLike, x: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MultiplierTP_Friedel(G: float, d: float, eps: float, x: float, p: float, /) -> Any:
    """MultiplierTP_Friedel(G, d, eps, x, p)

    Two-phase friction multiplier after Friedel.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    x : array_like
        Dryness fraction (mass fraction of vapour).
    p : array_like
        Pressure of the saturated mixture, MPa.

    Returns
    -------
    MultiplierTP_Friedel : ndarray or scalar
        The value.
        Outside its domain: NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa).

    Notes
    -----
    As registered with the calculation host: MultiplierTP_Friedel(G, d, eps, x, p), "Friction Multiplier (Friedel)".

    References
    ----------
    Friedel's two-phase multiplier with the friction factor of Churchill and the surface tension of water in the IAPWS form; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MultiplierTP_Friedel(1000, 0.05, 0.0001, 0.3, 10))
    5.763358978
    """
@overload
def MultiplierTP_Friedel(G: ArrayLike, d: ArrayLike, eps: ArrayLike, x: ArrayLike, p: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def MultiplierTP_VDI(G: float, d: float, p: float, x: float, /) -> Any:
    """MultiplierTP_VDI(G, d, p, x)

    Two-phase friction multiplier of the VDI method.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    p : array_like
        Pressure of the saturated mixture, MPa.
    x : array_like
        Dryness fraction (mass fraction of vapour).

    Returns
    -------
    MultiplierTP_VDI : ndarray or scalar
        The value.
        Outside its domain: exactly 0 where the correlation does not apply (y = x·ρ′/((1 − x)·ρ″) above its bound c); NaN where the saturated water and steam at p have no value.

    Notes
    -----
    As registered with the calculation host: MultiplierTP_VDI(G, d, p, x), "MultiplierTP_VDI".

    References
    ----------
    The VDI method; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.MultiplierTP_VDI(1000, 0.05, 10, 0.3))
    4.168073173
    """
@overload
def MultiplierTP_VDI(G: ArrayLike, d: ArrayLike, p: ArrayLike, x: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def PressureDropFrictionTP_VDI(G: float, d: float, eps: float, p: float, x: float, /) -> Any:
    """PressureDropFrictionTP_VDI(G, d, eps, p, x)

    Frictional pressure gradient of a two-phase flow by the VDI method.

    Parameters
    ----------
    G : array_like
        Mass flux, kg/(m²·s).
    d : array_like
        Inner tube diameter, m.
    eps : array_like
        Tube roughness, m.
    p : array_like
        Pressure of the saturated mixture, MPa.
    x : array_like
        Dryness fraction (mass fraction of vapour).

    Returns
    -------
    PressureDropFrictionTP_VDI : ndarray or scalar
        The value, Pa/m.
        Outside its domain: exactly 0 where the correlation does not apply (y = x·ρ′/((1 − x)·ρ″) above its bound c); NaN where the saturated water and steam at p have no value.

    Notes
    -----
    As registered with the calculation host: PressureDropFrictionTP_VDI(G, d, eps, p, x), "PressureDropFrictionTP_VDI".

    References
    ----------
    The VDI method with the friction factor of the Colebrook equation; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.PressureDropFrictionTP_VDI(1000, 0.05, 0.0001, 10, 0.3))
    1429.673801
    """
@overload
def PressureDropFrictionTP_VDI(G: ArrayLike, d: ArrayLike, eps: ArrayLike, p: ArrayLike, x: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...


@overload
def TwoPhaseDrop(Dw: float, P1: float, i1: float, n: float, d: float, l: float, H: float, ksi: float, Q: float, /) -> Any:
    """TwoPhaseDrop(Dw, P1, i1, n, d, l, H, ksi, Q)

    Pressure difference between inlet and outlet of a heated vertical evaporator panel: friction, local losses and static head.

    Parameters
    ----------
    Dw : array_like
        Water mass flow, kg/s.
    P1 : array_like
        Inlet pressure, MPa.
    i1 : array_like
        Inlet specific enthalpy, kJ/kg.
    n : array_like
        Number of parallel tubes.
    d : array_like
        Inner tube diameter, m.
    l : array_like
        Tube length, m.
    H : array_like
        Panel height, m.
    ksi : array_like
        Sum of the local-loss coefficients.
    Q : array_like
        Heat absorbed by the panel, kW.

    Returns
    -------
    TwoPhaseDrop : ndarray or scalar
        The value, Pa.
        Outside its domain: 0 for l ≤ 0 or H ≤ 0; NaN or ±∞ for Dw, n or d = 0; NaN where the water and steam properties at P1 have no value.

    Notes
    -----
    As registered with the calculation host: TwoPhaseDrop(Dw, P1, i1, n, d, l, H, ksi, Q), "TwoPhaseDrop".

    References
    ----------
    Friction by the Colebrook equation with Thom's multiplier, local losses, and the static head with Thom's void fraction, over the single-phase and the boiling section; the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) in its form for industrial use, without a critical enhancement, on IF97 densities; IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward equations of its supplementary releases finished by Newton's iteration on the forward equations.

    Examples
    --------
    >>> import boilerfn.if97
    >>> print(boilerfn.if97.TwoPhaseDrop(10, 15, 1200, 100, 0.05, 30, 25, 2, 8000))
    125305.8405
    """
@overload
def TwoPhaseDrop(Dw: ArrayLike, P1: ArrayLike, i1: ArrayLike, n: ArrayLike, d: ArrayLike, l: ArrayLike, H: ArrayLike, ksi: ArrayLike, Q: ArrayLike, /, out: Any = ..., *, where: ArrayLike = ..., **kwargs: Any) -> NDArray[np.float64]: ...
