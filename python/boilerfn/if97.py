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
from . import _if97

globals().update(_if97.ufuncs)

__all__ = list(_if97.ufuncs)
