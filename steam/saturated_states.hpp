// Properties of saturated water (dryness 0) and saturated steam (dryness 1) at a saturation
// temperature t in °C, from the region equations at the saturation pressure of t (the public
// satLiquid... and satVapour... routines). Where t has no saturation state (above
// 374.1165481 °C, or a vapour volume that the steam equation cannot give) the result is
// kUndefined.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/context.hpp"

namespace boilerfn {

// The reduced property of saturated liquid and of saturated vapour at ctx.theta() and its
// saturation pressure betaSat(theta), at the saturated volumes of the context: the liquid by
// the equation of the saturation zone (liquidEq at (theta, betaSat(theta)) in zone 7), the
// vapour by steamEq.
double satLiquidProperty(Context& ctx, Property property);
double satVapourProperty(Context& ctx, Property property);

} // namespace boilerfn
