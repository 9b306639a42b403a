// Properties of saturated water (dryness 0) and saturated steam (dryness 1) at a saturation
// temperature t in °C, from the region equations at the saturation pressure of t (the public
// satLiquid... and satVapour... routines). Every routine is a pure function; where t has no
// saturation state (above 374.1165481 °C, or a vapour volume that the steam equation cannot
// give) the result is kUndefined.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/regions.hpp"

namespace boilerfn {

// Reduced volume of saturated vapour at theta and its saturation pressure betaSat(theta):
// chiSatVapour where that is a vapour root of the steam equation, kUndefined where the
// steam equation has none (zone 0, and the last 0.01 K below 374.1165481 °C).
double saturatedVapourChi(double theta);
double saturatedVapourChi(Isotherms& isotherms);

} // namespace boilerfn
