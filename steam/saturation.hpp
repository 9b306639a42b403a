// Saturation line of water in reduced variables, and the reducing constants of the water and
// steam core. satPressure and satTemperature, the line in °C and MPa, are public.
#pragma once

#include "boilerfn/steam.hpp"

namespace boilerfn {

// Reducing constants of the water and steam core.
inline constexpr double kCriticalTemperature = 647.3;     // K
inline constexpr double kCriticalPressure = 22120000.0;   // Pa
inline constexpr double kCelsiusOffset = 273.15;          // K at 0 °C
inline constexpr double kPascalPerMegapascal = 1000000.0; // Pa/MPa

// Reduced temperature (t + 273.15) / 647.3 of a temperature t in °C.
constexpr double reducedTemperature(double t) {
    return (t + kCelsiusOffset) / kCriticalTemperature;
}

// Reduced pressure p / 22.12 MPa of a pressure p in MPa.
constexpr double reducedPressure(double p) {
    return p * kPascalPerMegapascal / kCriticalPressure;
}

// Reduced saturation pressure at the reduced temperature theta (defined for theta <= 1/0.95).
double betaSat(double theta);

// Reduced saturation temperature at the reduced pressure beta > 0.
double thetaSat(double beta);

} // namespace boilerfn
