// The reduced variables of the water and steam core: theta = T / Tc, beta = p / pc,
// chi = v / vc, eta = h / (pc vc), sigma = s / (pc vc / Tc), the ideal-gas factor of the
// chi-based equations, and the property by which a region equation returns one of them.
#pragma once

#include <cstdint>

#include "numeric/numeric.hpp"

namespace boilerfn {

// Reducing constants of temperature and pressure, and the units they reduce.
inline constexpr double kCriticalTemperature = 647.3;     // K
inline constexpr double kCriticalPressure = 22120000.0;   // Pa
inline constexpr double kPascalPerMegapascal = 1000000.0; // Pa/MPa

// Reduced temperature (t + 273.15) / 647.3 of a temperature t in °C.
constexpr double reducedTemperature(double t) {
    return (t + kCelsiusOffset) / kCriticalTemperature;
}

// Reduced pressure p / 22.12 MPa of a pressure p in MPa.
constexpr double reducedPressure(double p) {
    return p * kPascalPerMegapascal / kCriticalPressure;
}

// Reducing constants of volume, enthalpy and entropy: v = chi vc, h = eta pc vc,
// s = sigma pc vc / Tc.
inline constexpr double kCriticalVolume = 0.00317;                             // m³/kg
inline constexpr double kEnthalpyScale = kCriticalPressure * kCriticalVolume;  // J/kg
inline constexpr double kEntropyScale = kEnthalpyScale / kCriticalTemperature; // J/(kg·K)
// Specific gas constant of water of the chi-based equations.
inline constexpr double kGasConstant = 461.51; // J/(kg·K)
// Ideal-gas factor K = R Tc / (pc vc) of the chi-based equations.
inline constexpr double kGasFactor = kGasConstant * kCriticalTemperature / kEnthalpyScale;
static_assert(kEnthalpyScale == 70120.40000000001 && kEntropyScale == 108.32751429012825 &&
              kGasFactor == 4.260321147626082);

// The reduced property a region equation returns. The liquid equation, a Gibbs function of
// (theta, beta), gives the volume chi = d zeta / d beta; the chi-based equations, Helmholtz
// functions of (theta, chi), give the pressure beta = -d psi / d chi; each gives the entropy
// sigma and the enthalpy eta. An equation asked for the variable it takes gives NaN.
enum class Property : std::int32_t { volume, pressure, entropy, enthalpy };

} // namespace boilerfn
