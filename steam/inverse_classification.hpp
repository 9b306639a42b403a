// Classification of states given as (pressure, enthalpy), (pressure, entropy) or
// (temperature, volume), and the solvers for the missing variable of the region equations,
// in reduced variables. The classifications leave the saturation values and region bounds
// they computed in lastSatState, which the inverse property routines read right after the
// call that filled it.
#pragma once

#include <cstdint>

namespace boilerfn {

// Region codes of regionPH and regionPS: 0 outside the formulation; 11, 12 liquid
// (liquidEq); 31, 32 dense fluid (denseEq); 21, 22, 23 steamEq; 4 hotSteamEq; 5, 6, 7 wet
// steam in saturation zones 5, 6, 7.
// Region codes of regionTV: 0 outside; 1 liquid; 2 steamEq; 3 denseEq; 4 hotSteamEq;
// 5, 6, 7 wet steam.

// Saturation values and region bounds of the last classification. A classification writes
// only the fields on its decision path; the others keep the values of earlier calls.
struct SaturationState {
    double satTheta;       // thetaSat(beta) of the last (p, h) or (p, s) classification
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

// The one mutable record of the library, zero at load. Not safe for overlapping calls.
extern SaturationState lastSatState;

// denseEq(theta, chi, 1) - beta.
double denseResidual(double theta, double chi, double beta);

// Reduced temperature at which denseEq meets the reduced pressure beta on the isochore chi.
double denseTheta(double chi, double beta);

// Region code of the state (beta, eta) or (beta, sigma); fills the enthalpy or entropy side
// of lastSatState along the decision path.
std::int32_t regionPH(double beta, double eta);
std::int32_t regionPS(double beta, double sigma);

// Reduced enthalpy (entropy) of the equation of region code `code` at (theta, beta), minus
// eta (sigma). Codes 11, 12 use liquidEq; 21-23, 31, 32 and 4 the chi-based equations at
// chiTP(theta, beta).
double enthalpyResidual(double theta, double beta, double eta, std::int32_t code);
double entropyResidual(double theta, double beta, double sigma, std::int32_t code);

// Reduced temperature of the state (beta, eta) or (beta, sigma); records the region code in
// lastSatState.regionPH (regionPS). Wet states give the saturation temperature; states
// outside the formulation give kUndefined.
double thetaPH(double beta, double eta);
double thetaPS(double beta, double sigma);

// Region code of the state (theta, chi); fills chiLiq and chiVap along the decision path.
std::int32_t regionTV(double theta, double chi);

// Reduced pressure of the state (theta, chi); the saturation pressure of theta for a wet
// state, kUndefined outside the formulation.
double betaTV(double theta, double chi);

} // namespace boilerfn
