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

// The saturated states at the temperature of the isotherms, their volumes found on them and
// kept there for further uses: the reduced property (mode 2 sigma, 3 eta) of saturated liquid
// and vapour (the routines behind satLiquidEnthalpy .. satVapourEntropy before scaling), and
// the reduced saturated-liquid volume chiSatLiquid(theta, betaSat(theta)).
double satLiquidPropertyOn(Isotherms& isotherms, int mode);
double satVapourPropertyOn(Isotherms& isotherms, int mode);
double satLiquidChiOn(Isotherms& isotherms);

// Reduced property (mode 2 sigma, 3 eta) of saturated liquid at the temperature of the
// isotherms, where its volume chiLiq = chiSatLiquid(theta, betaSat(theta)) is known (zone 7
// takes liquidEq at the saturation pressure instead); kUndefined in zone 0. The saturated
// vapour's is steamProperty at saturatedVapourChi.
double satLiquidPropertyAt(Isotherms& isotherms, double chiLiq, int mode);

} // namespace boilerfn
