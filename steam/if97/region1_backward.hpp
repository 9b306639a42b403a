// The backward equations of region 1 of IAPWS-IF97: the temperature as a function of
// pressure and enthalpy, Eq. (11) with Table 6, and of pressure and entropy, Eq. (13) with
// Table 8. Revised Release on the IAPWS Industrial Formulation 1997, IAPWS R7-97(2012),
// Section 5.2. They agree with the forward equation to within 25 mK; the solvers finish
// them by Newton steps on Eq. (7).
#pragma once

namespace boilerfn::if97 {

// T [K] of region 1 from p [MPa] and h [J/kg].
double region1TemperaturePH(double p, double h);

// T [K] of region 1 from p [MPa] and s [J/(kg·K)].
double region1TemperaturePS(double p, double s);

} // namespace boilerfn::if97
