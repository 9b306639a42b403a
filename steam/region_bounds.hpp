// The bounds of the regions of the water and steam core in reduced variables
// (theta = T / 647.3 K, beta = p / 22.12 MPa, chi = v / 0.00317 m³/kg).
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Temperatures as K / Tc, pressures as Pa / pc.
inline constexpr double kThetaT = 273.16 / kCriticalTemperature;       // 0.01 °C, lowest
inline constexpr double kThetaA = 613.15 / kCriticalTemperature;       // 340 °C, end of liquidEq
inline constexpr double kThetaS6 = 644.5 / kCriticalTemperature;       // 371.35 °C, end of zone 6
inline constexpr double kThetaS5 = 647.2665481 / kCriticalTemperature; // highest saturation
inline constexpr double kThetaB = 823.15 / kCriticalTemperature;       // 550 °C, end of steamEq
inline constexpr double kThetaMax = 1073.15 / kCriticalTemperature;    // 800 °C, highest
inline constexpr double kBetaT = 2.763067809e-05; // saturation pressure at kThetaT
inline constexpr double kBetaMax = 100.0 * kPascalPerMegapascal / kCriticalPressure; // 100 MPa
inline constexpr double kBeta31 = 0.9671049999; // bound between regions 31 and 32
inline constexpr double kBeta23 = 22.11456438e6 / kCriticalPressure; // lower bound of region 23
// The reference isochore, 0.43 g/cm³: chi = 1 / (0.43 · 3.17).
inline constexpr double kChiIso = 1.0 / (0.43 * 3.17);
static_assert(kThetaT == 0.42199907307276385 && kThetaA == 0.9472423914722694 &&
              kThetaS6 == 0.9956743395643443 && kThetaS5 == 0.9999483208713117 &&
              kThetaB == 1.2716669241464547 && kThetaMax == 1.657886605901437 &&
              kBetaMax == 4.520795660036167 && kBeta23 == 0.9997542667269439 &&
              kChiIso == 0.7336218912772358);

// Lowest admitted reduced temperature: 0.01 °C as callers compute it,
// (0.01 + 273.15) / 647.3, rounds two steps below kThetaT and is admitted too.
inline constexpr double kThetaLowest =
    reducedTemperature(0.01) < kThetaT ? reducedTemperature(0.01) : kThetaT;

} // namespace boilerfn
