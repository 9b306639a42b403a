// Equations of state of the water and steam core in reduced variables. The compressed liquid
// is sub-region 1 of "The 1967 IFC Formulation for Industrial Use" (International Formulation
// Committee, 1967), its reduced Gibbs function zeta(theta, beta) with two terms added (A23 and
// A24); steam, dense fluid and hot steam are three reduced Helmholtz functions psi(theta, chi)
// with the ideal part psi0(theta), virial terms and density polynomials. Each routine returns
// one reduced property selected by its mode, from the closed-form derivatives of its base
// function: chi = d zeta / d beta, beta = -d psi / d chi, sigma = -d zeta / d theta or
// -d psi / d theta, and eta = zeta - theta d zeta / d theta or psi + theta sigma + chi beta.
#pragma once

#include <cstdint>

#include "steam/saturation.hpp"

namespace boilerfn {

// Reducing constants of volume, enthalpy and entropy (pressure and temperature in
// saturation.hpp): v = chi vc, h = eta pc vc, s = sigma pc vc / Tc.
inline constexpr double kCriticalVolume = 0.00317;                             // m³/kg
inline constexpr double kEnthalpyScale = kCriticalPressure * kCriticalVolume;  // J/kg
inline constexpr double kEntropyScale = kEnthalpyScale / kCriticalTemperature; // J/(kg·K)
// Specific gas constant of water of the chi-based equations.
inline constexpr double kGasConstant = 461.51; // J/(kg·K)
// Ideal-gas factor K = R Tc / (pc vc) of the chi-based equations.
inline constexpr double kGasFactor = kGasConstant * kCriticalTemperature / kEnthalpyScale;
static_assert(kEnthalpyScale == 70120.40000000001 && kEntropyScale == 108.32751429012825 &&
              kGasFactor == 4.260321147626082);

// Mode selector of the region equations; any other mode gives NaN.
enum EquationMode : std::int32_t {
    kModeVolume = 1,   // chi of liquidEq, beta of the chi-based equations
    kModeEntropy = 2,  // sigma
    kModeEnthalpy = 3, // eta
};

// Compressed liquid (theta, beta): mode 1 chi, 2 sigma, 3 eta. Needs
// 1.72 Y^2 - 2 a4 theta + 2 a5 beta >= 0 and Z > 0 (true up to about 340 °C).
double liquidEq(double theta, double beta, int mode);

// Steam and low-density fluid up to 550 °C (theta, chi > 0): mode 1 beta, 2 sigma, 3 eta.
double steamEq(double theta, double chi, int mode);

// Dense fluid between 340 °C and 550 °C (theta, chi > 0): mode 1 beta, 2 sigma, 3 eta.
double denseEq(double theta, double chi, int mode);

// Steam above 550 °C up to 800 °C (theta, chi > 0): mode 1 beta, 2 sigma, 3 eta.
double hotSteamEq(double theta, double chi, int mode);

// The terms of the chi-based equations that depend on theta alone, prepared once for the
// evaluations along one isotherm (a volume iteration, the property at its result):
// steamPressure(steamIsotherm(theta), chi) is steamEq(theta, chi, 1) bit for bit, and
// steamProperty(steamIsotherm(theta), chi, mode) is steamEq(theta, chi, mode); likewise for
// the dense and hot-steam equations.
struct SteamIsotherm {
    double theta;
    double gasTheta;     // K theta
    double f[7];         // temperature functions f1..f7
    double df[7];        // their derivatives in theta
    double fEnthalpy[7]; // fj - theta fj'
};
SteamIsotherm steamIsotherm(double theta);
double steamPressure(const SteamIsotherm& isotherm, double chi);
double steamProperty(const SteamIsotherm& isotherm, double chi, int mode);

struct DenseIsotherm {
    double theta;
    double gasTheta;     // K theta
    double f[6];         // temperature functions f1..f6
    double df[6];        // their derivatives in theta
    double fEnthalpy[6]; // fj - theta fj'
    double theta200;     // theta^200
    double tailFactor;   // theta^-200
};
DenseIsotherm denseIsotherm(double theta);
double densePressure(const DenseIsotherm& isotherm, double chi);
double denseProperty(const DenseIsotherm& isotherm, double chi, int mode);

struct HotIsotherm {
    double theta;
    double gasTheta; // K theta
    double u;        // 6.473 theta - 8.2315
    double ex;       // exp(-u^2)
    double b[5];     // B2(theta) .. B6(theta)
};
HotIsotherm hotIsotherm(double theta);
double hotPressure(const HotIsotherm& isotherm, double chi);
double hotProperty(const HotIsotherm& isotherm, double chi, int mode);
} // namespace boilerfn
