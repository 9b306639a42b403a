// Region selection of the water and steam core and the reduced volume of a state: which
// region equation serves a state (theta, beta), the saturated volumes at a temperature and
// the volume iteration on the chi-based equations.
#pragma once

#include <cstdint>

#include "steam/saturation.hpp"

namespace boilerfn {

// Region bounds in reduced variables (theta = T / 647.3 K, beta = p / 22.12 MPa).
inline constexpr double kThetaT = 0.42199907307276385; // 273.16 K (0.01 °C), lowest
inline constexpr double kThetaA = 0.9472423914722694;  // 613.15 K (340 °C), end of liquidEq
inline constexpr double kThetaS6 = 0.9956743395643443; // 644.5 K (371.35 °C), end of zone 6
inline constexpr double kThetaS5 = 0.9999483208713117; // 647.2665481 K, highest saturation
inline constexpr double kThetaB = 1.2716669241464547;  // 823.15 K (550 °C), end of steamEq
inline constexpr double kThetaMax = 1.657886605901437; // 1073.15 K (800 °C), highest
inline constexpr double kBetaT = 2.763067809e-05;      // saturation pressure at kThetaT
inline constexpr double kBetaMax = 4.520795660036167;  // 100 MPa, highest
inline constexpr double kBeta31 = 0.9671049999;        // bound between regions 31 and 32
inline constexpr double kBeta23 = 0.9997542667269439;  // lower bound of region 23
inline constexpr double kChiIso = 0.7336218912772358;  // reference isochore, 0.43 g/cm³

// Lowest admitted reduced temperature: 0.01 °C as callers compute it,
// (0.01 + 273.15) / 647.3, rounds two steps below kThetaT and is admitted too.
inline constexpr double kThetaLowest =
    reducedTemperature(0.01) < kThetaT ? reducedTemperature(0.01) : kThetaT;

// Saturation zones of a temperature (satZone).
enum SatZone : std::int32_t {
    kZoneNone = 0, // no saturation state
    kZone5 = 5,    // 371.35 °C < t <= 374.1165481 °C: saturated liquid by steamEq
    kZone6 = 6,    // 340 °C < t <= 371.35 °C: saturated liquid by denseEq
    kZone7 = 7,    // 0.01 °C <= t <= 340 °C: saturated liquid by liquidEq
};

// Region codes of a state (theta, beta) (regionTP); callers dispatch on the values.
enum RegionCode : std::int32_t {
    kRegionNone = 0, // outside the formulation
    kRegion1 = 1,    // compressed liquid up to 340 °C: liquidEq
    kRegion21 = 21,  // liquid-like states 371.35-374.1165 °C below the isochore: steamEq
    kRegion22 = 22,  // steam: steamEq
    kRegion23 = 23,  // 371.35-550 °C below the isochore, beta > kBeta23: steamEq
    kRegion31 = 31,  // 340-371.35 °C above saturation, beta <= kBeta31: denseEq
    kRegion32 = 32,  // denser states 340-550 °C: denseEq
    kRegion4 = 4,    // above 550 °C: hotSteamEq
};

// Saturation zone of the reduced temperature theta.
std::int32_t satZone(double theta);

// Region code of the state (theta, beta); kRegionNone outside the formulation or for NaN.
std::int32_t regionTP(double theta, double beta);

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double chiVapourGuess(double beta, double theta);

// Reduced volume chi' of saturated liquid at theta and the reduced saturation pressure betaS
// (callers pass betaSat(theta)); NaN in zone 0.
double chiSatLiquid(double theta, double betaS);

// Reduced volume chi'' of saturated vapour at theta and betaS; NaN in zone 0.
double chiSatVapour(double theta, double betaS);

// Pressure of the region equation of `code` (21, 22, 23, 31, 32 or 4) at (theta, chi) minus
// beta.
double pressureResidual(double chi, double theta, double beta, std::int32_t code);

// Reduced volume chi of the state (theta, beta); NaN outside the formulation.
double chiTP(double theta, double beta);

// chiTP for a caller that already holds code = regionTP(theta, beta).
double chiInRegion(double theta, double beta, std::int32_t code);

} // namespace boilerfn
