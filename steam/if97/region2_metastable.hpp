// The supplementary equation of region 2 of IAPWS-IF97 for the metastable-vapour region
// (supercooled steam between the saturated-vapour line and the 5 % equilibrium-moisture line,
// p <= 10 MPa): γ = γ° + γʳ of Eq. (18), the ideal-gas part of Eq. (16) with n°₁ and n°₂
// readjusted as the release gives them, and the residual part of Eq. (19) with Table 16.
// Revised Release on the IAPWS Industrial Formulation 1997, IAPWS R7-97(2012), Section 6.2.
//
// The release uses it for those metastable states alone; the stable states of region 2 are
// those of Eq. (15), and the library's routines, which give stable states, never call it.
#pragma once

#include "steam/if97/gibbs.hpp"

namespace boilerfn::if97 {

// γ and the derivatives in Need at π = p/1 MPa, τ = 540 K/T (instantiated for
// kAllDerivatives).
template <unsigned Need> GibbsDerivatives metastableVapourGibbs(double pi, double tau);

// A quantity of metastable vapour at T [K] and p [MPa].
double metastableVapour(Quantity q, double T, double p);

} // namespace boilerfn::if97
