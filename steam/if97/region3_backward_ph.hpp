// The backward equations T(p, h) and v(p, h) of region 3 of IAPWS-IF97, in its subregions 3a
// and 3b: the boundary h3ab(p), Eq. (1); T3a(p, h), Eq. (2) with Table 3; T3b(p, h), Eq. (3)
// with Table 4; v3a(p, h), Eq. (4) with Table 6; v3b(p, h), Eq. (5) with Table 7. Revised
// Supplementary Release on Backward Equations for the Functions T(p, h), v(p, h) and T(p, s),
// v(p, s) for Region 3 of the IAPWS Industrial Formulation 1997 (IAPWS SR3-03(2014)),
// Section 3. They agree with the forward equation to within 25 mK and 0.01 % in v; the
// solvers finish them by Newton steps on Eq. (28) of the IF97 release.
#pragma once

namespace boilerfn::if97 {

// Enthalpy [J/kg] of the line between subregions 3a and 3b at p [MPa], Eq. (1).
double boundary3abEnthalpy(double p);

// T [K] and v [m³/kg] of region 3 from p [MPa] and h [J/kg], in the subregion of (p, h).
double region3TemperaturePH(double p, double h);
double region3VolumePH(double p, double h);

} // namespace boilerfn::if97
