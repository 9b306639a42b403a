// Classification of states given as (pressure, enthalpy), (pressure, entropy) or
// (temperature, volume), and the solvers for the missing variable of the region equations,
// in reduced variables. The classifications leave the saturation values and region bounds
// they computed in lastSatState, which the inverse property routines read right after the
// call that filled it.
#pragma once

#include <cstdint>

#include "steam/region_equations.hpp"
#include "steam/regions.hpp"

namespace boilerfn {

// Region codes of regionPH and regionPS (the same set for both).
enum PhRegion : std::int32_t {
    kPhNone = 0,      // outside the formulation
    kPhLiquid11 = 11, // liquid up to saturation, up to 14.6 MPa: liquidEq
    kPhLiquid12 = 12, // liquid up to 340 °C, above 14.6 MPa: liquidEq
    kPhSteam21 = 21,  // from the isochore up to saturated liquid, 21.39-22.1146 MPa: steamEq
    kPhSteam22 = 22,  // steam up to 550 °C, up to 22.1146 MPa: steamEq
    kPhSteam23 = 23,  // from the isochore up to 550 °C, above 22.1146 MPa: steamEq
    kPhDense31 = 31,  // from 340 °C up to saturated liquid, 14.6-21.39 MPa: denseEq
    kPhDense32 = 32,  // from 340 °C up to the isochore, above 21.39 MPa: denseEq
    kPhHot = 4,       // above 550 °C: hotSteamEq
    kPhWet5 = 5,      // wet steam, saturation temperature above 371.35 °C
    kPhWet6 = 6,      // wet steam, saturation temperature 340-371.35 °C
    kPhWet7 = 7,      // wet steam, saturation temperature up to 340 °C
};

// Region codes of regionTV.
enum TvRegion : std::int32_t {
    kTvNone = 0,   // outside the formulation
    kTvLiquid = 1, // compressed liquid: liquidEq
    kTvSteam = 2,  // steamEq
    kTvDense = 3,  // denseEq
    kTvHot = 4,    // hotSteamEq
    kTvWet5 = 5,   // wet steam in saturation zone 5
    kTvWet6 = 6,   // wet steam in saturation zone 6
    kTvWet7 = 7,   // wet steam in saturation zone 7
};

// Codes 5, 6 and 7 of either classification: a wet state in that saturation zone.
constexpr bool isWetCode(std::int32_t code) {
    return code >= 5 && code <= 7;
}

// Saturation values and region bounds of the last classification. A classification writes
// only the fields on its decision path; the others keep the values of earlier calls.
struct SaturationState {
    double satTheta;       // min(thetaSat(beta), theta_s5) of the last (p, h) or (p, s) call
    double chiLiq;         // reduced volume of saturated liquid
    double chiVap;         // reduced volume of saturated vapour
    double etaLiq;         // reduced enthalpy of saturated liquid
    double etaVap;         // reduced enthalpy of saturated vapour
    double sigmaLiq;       // reduced entropy of saturated liquid
    double sigmaVap;       // reduced entropy of saturated vapour
    double etaLiqBound;    // liquidEq at 340 °C and beta, mode 3
    double sigmaLiqBound;  // liquidEq at 340 °C and beta, mode 2
    double thetaIsochore;  // denseTheta(chi_iso, beta)
    double etaIsochore;    // denseEq(thetaIsochore, chi_iso, 3)
    double sigmaIsochore;  // denseEq(thetaIsochore, chi_iso, 2)
    double etaHotBound;    // steamEq at 550 °C and beta, mode 3
    double sigmaHotBound;  // steamEq at 550 °C and beta, mode 2
    std::int32_t regionPH; // code of the last thetaPH call
    std::int32_t regionPS; // code of the last thetaPS call
};

// The one mutable record of the library, one per thread, zero when the thread starts. It is
// written and read within one call of an inverse routine, so calls from different threads do
// not meet in it.
extern constinit thread_local SaturationState lastSatState;

// denseEq(theta, chi, 1) - beta.
double denseResidual(double theta, double chi, double beta);

// Reduced temperature at which denseEq meets the reduced pressure beta on the isochore chi.
double denseTheta(double chi, double beta);

// Region code of the state (beta, eta) or (beta, sigma); fills the enthalpy or entropy side
// of lastSatState along the decision path.
std::int32_t regionPH(double beta, double eta);
std::int32_t regionPS(double beta, double sigma);

// Reduced property (mode 2 sigma, 3 eta) of the equation of the single-phase code `code` of
// regionPH/regionPS at (theta, beta): liquidEq for 11 and 12, the chi-based equations at
// chiTP(theta, beta) for 21-23, 31, 32 and 4; kUndefined for any other code.
double regionProperty(double theta, double beta, std::int32_t code, int mode);
// The same with the start values of the volume iteration at beta kept in `isobar`.
double regionProperty(double theta, Isobar& isobar, std::int32_t code, int mode);

// Reduced enthalpy (entropy) of the equation of region code `code` at (theta, beta), minus
// eta (sigma). Codes 11, 12 use liquidEq; 21-23, 31, 32 and 4 the chi-based equations at
// chiTP(theta, beta).
double enthalpyResidual(double theta, double beta, double eta, std::int32_t code);
double entropyResidual(double theta, double beta, double sigma, std::int32_t code);

// Reduced temperature of the state (beta, eta) or (beta, sigma); records the region code in
// lastSatState.regionPH (regionPS). Wet states give the saturation temperature satTheta;
// states outside the formulation give kUndefined. The result lies within 0.001 of a root of
// the code's equation.
double thetaPH(double beta, double eta);
double thetaPS(double beta, double sigma);
// The same on the start values `isobar` of beta, which keeps what the classification found
// for a further state of that pressure.
double thetaPH(Isobar& isobar, double eta);
double thetaPS(Isobar& isobar, double sigma);

// Region code of the state (theta, chi); fills chiLiq and chiVap along the decision path.
std::int32_t regionTV(double theta, double chi);
std::int32_t regionTV(Isotherms& isotherms, double chi);

// Reduced pressure of the state (theta, chi); the saturation pressure of theta for a wet
// state, kUndefined outside the formulation.
double betaTV(double theta, double chi);
double betaTV(Isotherms& isotherms, double chi);

// Reduced pressure of a compressed liquid of reduced volume chi at theta, betaTV of code 1:
// secant on the liquid equation from betaS = betaSat(theta), where the liquid's volume chiS
// (the saturated liquid of zone 7) is known.
double liquidBeta(double theta, double chi, double betaS, double chiS);

} // namespace boilerfn
