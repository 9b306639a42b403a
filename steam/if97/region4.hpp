// Region 4 of IAPWS-IF97, the saturation line from 273.15 K to the critical point: the
// saturation pressure of Eq. (30) and the saturation temperature of Eq. (31), both from the
// quadratic of Eq. (29) with the coefficients of Table 34. Revised Release on the IAPWS
// Industrial Formulation 1997, IAPWS R7-97(2012), Section 8.
#pragma once

namespace boilerfn::if97 {

// The lowest pressure of the saturation line that the routines take, MPa: that of the
// library's user functions, 0.013 Pa below the release's 611.213 Pa at 273.15 K (the
// saturation temperature there lies 0.3 mK below 273.15 K).
inline constexpr double kLowestSaturationPressure = 0.0006112;

// The saturation pressure at 273.15 K, MPa, as Eq. (30) gives it: below it no liquid state
// of region 1 exists.
inline constexpr double kLowestLiquidPressure = 0.000611212677444345;

// Saturation pressure [MPa] at T [K], 273.15 K <= T <= 647.096 K; NaN outside.
double saturationPressure(double T);

// Saturation temperature [K] at p [MPa], 0.0006112 MPa <= p <= 22.064 MPa; NaN outside.
double saturationTemperature(double p);

} // namespace boilerfn::if97
