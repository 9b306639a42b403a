// The backward equations T(p, s) and v(p, s) of region 3 of IAPWS-IF97, in its subregions 3a
// (s <= s_c = 4.41202148223476 kJ/(kg·K), the entropy at the critical point) and 3b:
// T3a(p, s), Eq. (6) with Table 10; T3b(p, s), Eq. (7) with Table 11; v3a(p, s), Eq. (8)
// with Table 13; v3b(p, s), Eq. (9) with Table 14. Revised Supplementary Release on Backward
// Equations for the Functions T(p, h), v(p, h) and T(p, s), v(p, s) for Region 3 of the IAPWS
// Industrial Formulation 1997 (IAPWS SR3-03(2014)), Section 4.
#pragma once

namespace boilerfn::if97 {

// The entropy between subregions 3a and 3b, J/(kg·K).
inline constexpr double kEntropy3ab = 4.41202148223476e3;

// T [K] and v [m³/kg] of region 3 from p [MPa] and s [J/(kg·K)], in the subregion of (p, s).
double region3TemperaturePS(double p, double s);
double region3VolumePS(double p, double s);

} // namespace boilerfn::if97
