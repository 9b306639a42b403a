// The saturated volumes of water and steam at a reduced temperature theta and a saturation
// pressure betaS (callers pass betaSat(theta), or the pressure whose saturation temperature
// theta is): the saturated liquid chi' and the saturated vapour chi'' of the secant on
// steamEq, each NaN where theta has no saturation zone.
#pragma once

#include "steam/isotherm.hpp"

namespace boilerfn {

// Highest saturated-liquid volume of the zones, 3.147 cm³/g (the reducing volume of the
// transport equations), in units of vc.
inline constexpr double kSatLiquidHighest = 0.003147 / kCriticalVolume;

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double vapourGuessChi(double beta, double theta);

// Reduced volume chi' of saturated liquid at theta and betaS, kept in the isotherm for the
// further uses at that pressure.
double satLiquidChi(double theta, double betaS);
double satLiquidChi(Isotherm& isotherm, double betaS);

// The saturated liquid at betaSat(theta).
double satLiquidChi(Isotherm& isotherm);

// Reduced volume chi'' of saturated vapour at theta and its saturation pressure
// betaSat(theta), kept in the isotherm: vapourSecantChi where that is a vapour root of the
// steam equation, kUndefined where the steam equation has none (zone 0, and the last 0.01 K
// below 374.1165481 °C).
double satVapourChi(double theta);
double satVapourChi(Isotherm& isotherm);

// The secant on steamEq(theta, chi, 1) = betaS from vapourGuessChi: its result chi'' (NaN
// in zone 0), a vapour root or not.
double vapourSecantChi(double theta, double betaS);
double vapourSecantChi(Isotherm& isotherm, double betaS);

} // namespace boilerfn
