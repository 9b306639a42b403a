// Region 2 of IAPWS-IF97 (steam: 273.15 K <= T <= 623.15 K up to ps(T), 623.15 K to 863.15 K
// up to the B23 line, 863.15 K to 1073.15 K up to 100 MPa): the dimensionless Gibbs free
// energy γ = γ° + γʳ of Eq. (15), the ideal-gas part γ° of Eq. (16) with Table 10 and the
// residual part γʳ of Eq. (17) with Table 11, their derivatives (Tables 13 and 14) and the
// properties they give (Table 12). Revised Release on the IAPWS Industrial Formulation 1997,
// IAPWS R7-97(2012), Section 6.1.
#pragma once

#include "steam/if97/gibbs.hpp"

namespace boilerfn::if97 {

inline constexpr double kRegion2PressureScale = 1.0;      // p*, MPa
inline constexpr double kRegion2TemperatureScale = 540.0; // T*, K

// γ and the derivatives in Need at π = p/p*, τ = T*/T (instantiated as for region 1).
template <unsigned Need> GibbsDerivatives region2Gibbs(double pi, double tau);

// A quantity of region 2 at T [K] and p [MPa].
double region2(Quantity q, double T, double p);

} // namespace boilerfn::if97
