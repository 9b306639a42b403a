// Properties of saturated water (dryness 0) and saturated steam (dryness 1) at a saturation
// temperature t in °C, from the region equations at the saturation pressure of t (the public
// satLiquid... and satVapour... routines). Every routine is a pure function; where t has no
// saturation state (above 374.1165481 °C, or a vapour volume that the steam equation cannot
// give) the result is kUndefined.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/isotherm.hpp"

namespace boilerfn {

// The saturated states at the temperature of the isotherm, their volumes found on it and
// kept there for further uses: the reduced property (mode 2 sigma, 3 eta) of saturated liquid
// and vapour (the routines behind satLiquidEnthalpy .. satVapourEntropy before scaling).
double satLiquidProperty(Isotherm& isotherm, int mode);
double satVapourProperty(Isotherm& isotherm, int mode);

// Reduced property (mode 2 sigma, 3 eta) of saturated liquid at the temperature of the
// isotherm, where its volume chiLiq = satLiquidChi(theta, betaSat(theta)) is known (zone 7
// takes liquidEq at the saturation pressure instead); kUndefined in zone 0. The saturated
// vapour's is steamProperty at satVapourChi.
double satLiquidProperty(Isotherm& isotherm, double chiLiq, int mode);

} // namespace boilerfn
