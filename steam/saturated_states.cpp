/*
 * Evaluates volume, enthalpy, entropy and heat capacity on both branches of the saturation line.
 * The routines taking t reduce it, build an Isotherm, find the branch's volume on it, evaluate the
 * region equation there and scale the result last. Passing one Isotherm through both steps lets
 * the volume search and the property share its prepared terms. A temperature without a saturation
 * state gives NaN, which passes through the scaling. The heat capacities are differences against
 * enthalpyTP at the saturation pressure.
 */
#include "steam/saturated_states.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// Step of the one-sided heat-capacity differences, K, and the lowest temperature of the
// formulation, °C.
constexpr double kCpStep = 0.1;
constexpr double kLowestTemperature = 0.01;

// Reduced property (mode 2 sigma, 3 eta) of saturated liquid at t, by the equation of the
// saturation zone.
double satLiquidProperty(double t, int mode) {
    Isotherm isotherm(reducedTemperature(t));
    return satLiquidProperty(isotherm, mode);
}

double satVapourProperty(double t, int mode) {
    Isotherm isotherm(reducedTemperature(t));
    return satVapourProperty(isotherm, mode);
}

} // namespace

double satLiquidProperty(Isotherm& isotherm, int mode) {
    const double theta = isotherm.theta();
    const SatZone zone = satZone(theta);
    if (zone == SatZone::none)
        return kUndefined;
    const double betaS = betaSat(theta);
    // The zone 7 equation takes pressure, not volume, so returning here saves the volume
    // evaluation that satLiquidChi would make.
    if (zone == SatZone::zone7)
        return liquidEq(theta, betaS, mode);
    return satLiquidProperty(isotherm, satLiquidChi(isotherm, betaS), mode);
}

double satVapourProperty(Isotherm& isotherm, int mode) {
    return steamProperty(isotherm.steam(), satVapourChi(isotherm), mode);
}

double satLiquidProperty(Isotherm& isotherm, double chiLiq, int mode) {
    const double theta = isotherm.theta();
    // Zone 5 evaluates liquid on the steam equation, matching the equation its volume was solved
    // on. In zone 7 chiLiq is ignored.
    switch (satZone(theta)) {
    case SatZone::zone7:
        return liquidEq(theta, betaSat(theta), mode);
    case SatZone::zone6:
        return denseProperty(isotherm.dense(), chiLiq, mode);
    case SatZone::zone5:
        return steamProperty(isotherm.steam(), chiLiq, mode);
    default:
        return kUndefined;
    }
}

double satLiquidVolume(double t) {
    Isotherm isotherm(reducedTemperature(t));
    return satLiquidChi(isotherm) * kCriticalVolume;
}

double satVapourVolume(double t) {
    return satVapourChi(reducedTemperature(t)) * kCriticalVolume;
}

double satLiquidEnthalpy(double t) {
    return satLiquidProperty(t, kModeEnthalpy) * kEnthalpyScale;
}
double satVapourEnthalpy(double t) {
    return satVapourProperty(t, kModeEnthalpy) * kEnthalpyScale;
}
double satLiquidEntropy(double t) {
    return satLiquidProperty(t, kModeEntropy) * kEntropyScale;
}
double satVapourEntropy(double t) {
    return satVapourProperty(t, kModeEntropy) * kEntropyScale;
}

// Steps to the colder side at fixed pressure: a warmer point would be steam, and the heat of
// vaporisation would enter the quotient. At t = 0.05, colder is -0.05, so the liquid equation is
// called directly.
double satLiquidCp(double t) {
    const double ps = satPressure(t);
    const double colder = t - kCpStep;
    // Below 0.01 °C regionTP has no region; the compressed liquid 0.1 K colder is still
    // given by the liquid equation.
    const double hColder =
        colder < kLowestTemperature
            ? liquidEq(reducedTemperature(colder), reducedPressure(ps), kModeEnthalpy) *
                  kEnthalpyScale
            : enthalpyTP(colder, ps);
    return (satLiquidEnthalpy(t) - hColder) / kCpStep;
}

double satVapourCp(double t) {
    const double ps = satPressure(t);
    // Steps to the warmer side, since a colder point at ps would be liquid.
    return (enthalpyTP(t + kCpStep, ps) - satVapourEnthalpy(t)) / kCpStep;
}

} // namespace boilerfn
