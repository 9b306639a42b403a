// Properties of saturated water (dryness 0) and saturated steam (dryness 1) at a saturation
// temperature t in °C, from the region equations at the saturation pressure of t. Every
// routine is a pure function; where t has no saturation state (above 374.1165481 °C, or a
// vapour volume that the steam equation cannot give) the result is kUndefined.
#pragma once

namespace boilerfn {

// Reduced volume of saturated vapour at theta and its saturation pressure betaSat(theta):
// chiSatVapour where that is a vapour root of the steam equation, kUndefined where the
// steam equation has none (zone 0, and the last 0.01 K below 374.1165481 °C).
double saturatedVapourChi(double theta);

// Specific volume of saturated liquid and of saturated vapour, m³/kg.
double satLiquidVolume(double t);
double satVapourVolume(double t);

// Specific enthalpy of saturated liquid and of saturated vapour, J/kg.
double satLiquidEnthalpy(double t);
double satVapourEnthalpy(double t);

// Specific entropy of saturated liquid and of saturated vapour, J/(kg·K).
double satLiquidEntropy(double t);
double satVapourEntropy(double t);

// Isobaric specific heat capacity of saturated liquid and of saturated vapour, J/(kg·K):
// one-sided differences over 0.1 K along the saturation isobar, on the single-phase side.
double satLiquidCp(double t);
double satVapourCp(double t);

} // namespace boilerfn
