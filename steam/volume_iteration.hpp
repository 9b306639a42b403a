// The reduced volume chi of a state (theta, beta) of water and steam: liquidEq's volume in
// region 1, the root of the pressure of the region's chi-based equation otherwise.
#pragma once

#include "steam/isobar.hpp"
#include "steam/isotherm.hpp"
#include "steam/region_tp.hpp"

namespace boilerfn {

// Reduced volume chi of the state (theta, beta); NaN outside the formulation.
double chiTP(double theta, double beta);
// chiTP(isotherm.theta(), isobar.beta()) on the isotherms of theta and the start values of
// beta; kept in the isobar for a further call at the same theta.
double chiTP(Isotherm& isotherm, Isobar& isobar);

// chiTP for a caller that already holds region = regionTP(theta, beta), on the isotherms of
// theta and the start values of beta.
double chiInRegion(Isotherm& isotherm, Isobar& isobar, TpRegion region);

} // namespace boilerfn
