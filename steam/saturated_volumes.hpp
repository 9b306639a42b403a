// The saturated volumes of water and steam at a reduced temperature theta and a saturation
// pressure betaS (callers pass betaSat(theta), or the pressure whose saturation temperature
// theta is): the saturated liquid chi' and the saturated vapour chi'' of the secant on
// steamEq, each NaN where theta has no saturation zone.
#pragma once

#include "steam/context.hpp"

namespace boilerfn {

// Highest saturated-liquid volume of the zones, 3.147 cm³/g (the reducing volume of the
// transport equations), in units of vc.
inline constexpr double kSatLiquidHighest = 0.003147 / kCriticalVolume;

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double vapourGuessChi(double beta, double theta);

// Reduced volume chi' of saturated liquid at ctx.theta() and betaS, searched on the isotherm
// of the context; at betaSat(theta), kept in the context's slot.
double findSatLiquid(Context& ctx, double betaS);
double satLiquidChi(Context& ctx);
double satLiquidChi(double theta, double betaS);

// Reduced volume chi'' of saturated vapour at ctx.theta() and its saturation pressure
// betaSat(theta), kept in the context's slot: the end of the vapour secant where that is a
// vapour root of the steam equation beyond the saturated liquid satLiquidChi(ctx),
// kUndefined where the steam equation has none (zone 0, and the last 0.01 K below
// 374.1165481 °C).
double satVapourChi(Context& ctx);
double satVapourChi(double theta);

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi: its result chi''
// (NaN in zone 0), a vapour root or not.
double vapourSecantChi(Context& ctx, double betaS);
double vapourSecantChi(double theta, double betaS);

} // namespace boilerfn
