// Viscosity and thermal conductivity of water and steam: the IAPS equations for the viscosity
// (1975, without a critical enhancement) and for the thermal conductivity (1977, with the
// critical enhancement), on the densities of the water and steam core. The routines of the
// saturated states, of (t, p), of (p, h) and of a temperature and a volume (viscosityTV,
// mu0·mu1) are public; here are the parts of the conductivity, at a temperature t in °C and a
// specific volume v in m³/kg.
#pragma once

#include "boilerfn/steam.hpp"
#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {

// Conductivity lambda0·lambda1 in W/(m·K), the part without the critical enhancement.
double conductivityBackground(double t, double v);

// Critical enhancement lambda2 in W/(m·K) from the reduced derivatives (dp/dT) at constant
// volume and (d rho / d p) at constant temperature and the viscosity mu in Pa·s at the state.
double conductivityEnhancement(double t, double v, double temperatureDerivative,
                               double densityDerivative, double mu);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace transport_terms {

// Reducing constants of the transport equations (not those of the thermodynamic core).
inline constexpr double kReducingTemperature = 647.27; // K
inline constexpr double kReducingVolume = 0.003147;    // m³/kg
inline constexpr double kReducingDensity = 317.763; // kg/m³, of the saturated density derivatives
inline constexpr double kReducingPressure = 22.115; // MPa

// Temperature step of the finite difference (dp/dT) at constant volume.
inline constexpr double kTemperatureStep = 0.1; // K

// Viscosity: H_k of the dilute-gas part mu0, powers of 1/T.
inline constexpr double kViscosityDilute[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};

// Viscosity: H_ij of the density part mu1, row j = power of (rho - 1), column i = power of
// (1/T - 1).
inline constexpr double kViscosityDense[5][6] = {
    {  0.501983,   0.162888,  -0.130356,   0.907919, -0.551119,   0.146543},
    {  0.235622,   0.789393,   0.673665,   1.207552, 0.0670665,  -0.084337},
    { -0.274637,  -0.743539,  -0.959456,  -0.687343, -0.497089,   0.195289},
    {  0.145831,   0.263129,   0.347247,   0.213486,  0.100754,  -0.032932},
    {-0.0270448, -0.0253093, -0.0267758, -0.0822904, 0.0602253, -0.0202595},
};

// Conductivity: L_k of the dilute-gas part lambda0, powers of 1/T.
inline constexpr double kConductivityDilute[4] = {2.02223, 14.11166, 5.25597, -2.0187};

// Conductivity: L_ij of the density part lambda1, row j = power of (rho - 1), column i =
// power of (1/T - 1).
inline constexpr double kConductivityDense[6][5] = {
    {  1.3293046,   1.7018363,   5.2246158,   8.7127675, -1.8525999},
    {-0.40452437,  -2.2156845,  -10.124111,  -9.5000611,  0.9340469},
    {  0.2440949,   1.6511057,   4.9874687,   4.3786606,        0.0},
    {0.018660751, -0.76736002, -0.27297694, -0.91783782,        0.0},
    {-0.12961068,  0.37283344, -0.43083393,         0.0,        0.0},
    {0.044809953,  -0.1120316,  0.13333849,         0.0,        0.0},
};

// Critical enhancement lambda2 = C / mu * (T V)^2 * (dp/dT)^2 * chi_T^omega * sqrt(rho)
//                               * exp(-A (T - 1)^2 - B (rho - 1)^4).
inline constexpr double kEnhancementScale = 3.7711e-08;       // C, W/(m·K) · Pa·s
inline constexpr double kEnhancementExponent = 0.4678;        // omega
inline constexpr double kEnhancementTemperatureWidth = 18.66; // A
inline constexpr double kEnhancementDensityWidth = 1.0;       // B

inline constexpr double kMicro = 1e-06; // mu0 is in micropascal seconds

template <class T> T reducedTransportTemperature(T t) {
    return (t + kCelsiusOffset) / kReducingTemperature;
}

// Sum of c_k (1/T)^k, k = 0..3, for the dilute-gas parts.
template <class T> T dilutePolynomial(const double (&c)[4], T tBar) {
    T sum = 0.0;
    for (int k = 0; k < 4; ++k)
        sum += c[k] * powInt(1.0 / tBar, k);
    return sum;
}

// Sum of c[j][i] (1/T - 1)^i (rho - 1)^j, i in the outer and j in the inner loop. The powers
// are running products from 1.0, the very products that powInt forms.
template <int rows, int columns, class T>
T densePolynomial(const double (&c)[rows][columns], T tBar, T rhoBar) {
    T temperaturePower[columns];
    T densityPower[rows];
    powersOf(1.0 / tBar - 1.0, temperaturePower, columns - 1);
    powersOf(rhoBar - 1.0, densityPower, rows - 1);
    T sum = 0.0;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            sum += c[j][i] * temperaturePower[i] * densityPower[j];
    return sum;
}

} // namespace transport_terms

// viscosityTV, conductivityBackground and conductivityEnhancement over the lane type T.
template <class T> T dynamicViscosity(T t, T v) {
    using namespace transport_terms;
    const T tBar = reducedTransportTemperature(t);
    const T vBar = v / kReducingVolume;
    const T mu0 = sqrt(tBar) / dilutePolynomial(kViscosityDilute, tBar);
    const T s1 = densePolynomial(kViscosityDense, tBar, 1.0 / vBar);
    return mu0 * kMicro * exp(s1 / vBar);
}

template <class T> T backgroundConductivity(T t, T v) {
    using namespace transport_terms;
    const T tBar = reducedTransportTemperature(t);
    const T vBar = v / kReducingVolume;
    const T rhoBar = 1.0 / vBar;
    const T lambda0 = sqrt(tBar) / dilutePolynomial(kConductivityDilute, tBar);
    return lambda0 * exp(densePolynomial(kConductivityDense, tBar, rhoBar) / vBar);
}

template <class T>
T criticalEnhancement(T t, T v, T temperatureDerivative, T densityDerivative, T mu) {
    using namespace transport_terms;
    const T tBar = reducedTransportTemperature(t);
    const T vBar = v / kReducingVolume;
    const T rhoBar = 1.0 / vBar;
    const T compressibility = densityDerivative / vBar; // chi_T = (d rho / d p) * rho
    const T tv = tBar * vBar;
    return kEnhancementScale / mu * (tv * tv) * (temperatureDerivative * temperatureDerivative) *
           pow(compressibility, kEnhancementExponent) * sqrt(rhoBar) *
           exp(-kEnhancementTemperatureWidth * powInt(tBar - 1.0, 2) -
               kEnhancementDensityWidth * powInt(rhoBar - 1.0, 4));
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
