// Region 5 of IAPWS-IF97 (high-temperature steam, 1073.15 K <= T <= 2273.15 K, p <= 50 MPa):
// the dimensionless Gibbs free energy γ = γ° + γʳ of Eq. (32), the ideal-gas part of Eq. (33)
// with Table 37 and the residual part of Eq. (34) with Table 38 (as revised in 2007 for the
// extension to 50 MPa), their derivatives (Tables 40 and 41) and the properties (Table 39).
// Revised Release on the IAPWS Industrial Formulation 1997, IAPWS R7-97(2012), Section 9.
//
// The library's user functions end at 800 °C; region 5 serves the C++ interface alone.
#pragma once

#include "steam/if97/gibbs.hpp"

namespace boilerfn::if97 {

inline constexpr double kRegion5PressureScale = 1.0;       // p*, MPa
inline constexpr double kRegion5TemperatureScale = 1000.0; // T*, K

// γ and the derivatives in Need at π = p/p*, τ = T*/T (instantiated as for region 1).
template <unsigned Need> GibbsDerivatives region5Gibbs(double pi, double tau);

// A quantity of region 5 at T [K] and p [MPa].
double region5(Quantity q, double T, double p);

} // namespace boilerfn::if97
