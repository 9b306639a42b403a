// Region 1 of IAPWS-IF97 (compressed liquid, 273.15 K <= T <= 623.15 K, ps(T) <= p <= 100 MPa):
// the dimensionless Gibbs free energy γ(π, τ) of Eq. (7), with the coefficients of Table 2,
// its derivatives (Table 4) and the properties they give (Table 3). Revised Release on the
// IAPWS Industrial Formulation 1997, IAPWS R7-97(2012), Section 5.1.
#pragma once

#include "steam/if97/gibbs.hpp"

namespace boilerfn::if97 {

inline constexpr double kRegion1PressureScale = 16.53;     // p*, MPa
inline constexpr double kRegion1TemperatureScale = 1386.0; // T*, K

// γ and the derivatives in Need (a set of Derivatives, a for π and b for τ) at π = p/p*,
// τ = T*/T. Instantiated for the sets that gibbsNeeds gives and for kAllDerivatives.
template <unsigned Need> GibbsDerivatives region1Gibbs(double pi, double tau);

// A quantity of region 1 at T [K] and p [MPa].
double region1(Quantity q, double T, double p);

} // namespace boilerfn::if97
