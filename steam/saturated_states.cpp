#include "steam/saturated_states.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"

namespace boilerfn {
namespace {

// Step of the one-sided heat-capacity differences, K, and the lowest temperature of the
// formulation, °C.
constexpr double kCpStep = 0.1;
constexpr double kLowestTemperature = 0.01;

// Relative tolerance of the saturated-vapour secant.
constexpr double kVapourRootTolerance = 0.0001;

// Reduced property (mode 2 sigma, 3 eta) of saturated liquid at t, by the equation of the
// saturation zone.
double satLiquidProperty(double t, int mode) {
    Isotherms isotherms(reducedTemperature(t));
    return satLiquidPropertyOn(isotherms, mode);
}

double satVapourProperty(double t, int mode) {
    Isotherms isotherms(reducedTemperature(t));
    return satVapourPropertyOn(isotherms, mode);
}

// The saturated vapour at the temperature of the isotherms and its saturation pressure betaS.
double vapourRoot(Isotherms& isotherms, double betaS) {
    const double theta = isotherms.theta();
    const SecantEnd end = chiSatVapourEnd(isotherms, betaS);
    const double chi = end.x;
    if (satZone(theta) != kZone5)
        return chi;
    // Close to the critical point the isotherm of the steam equation may not reach betaS on
    // its vapour side; the secant then stops on the flat top of the isotherm or runs into the
    // liquid root. Only a root within the secant's tolerance, beyond the liquid root, counts.
    auto f = [&](double x) { return steamPressure(isotherms.steam(), x) - betaS; };
    const double fx = end.fx;
    const double towardsRoot =
        fx > 0.0 ? chi * (1.0 + kVapourRootTolerance) : chi * (1.0 - kVapourRootTolerance);
    const bool isRoot = fx == 0.0 || f(towardsRoot) * fx <= 0.0;
    const bool beyondLiquid = chi > chiSatLiquid(isotherms, betaS) * (1.0 + kVapourRootTolerance);
    return isRoot && beyondLiquid ? chi : kUndefined;
}

} // namespace

double satLiquidPropertyOn(Isotherms& isotherms, int mode) {
    const double theta = isotherms.theta();
    const std::int32_t zone = satZone(theta);
    if (zone == kZoneNone)
        return kUndefined;
    const double betaS = betaSat(theta);
    if (zone == kZone7)
        return liquidEq(theta, betaS, mode);
    return satLiquidPropertyAt(isotherms, chiSatLiquid(isotherms, betaS), mode);
}

double satVapourPropertyOn(Isotherms& isotherms, int mode) {
    return steamProperty(isotherms.steam(), saturatedVapourChi(isotherms), mode);
}

double satLiquidChiOn(Isotherms& isotherms) {
    return chiSatLiquid(isotherms, betaSat(isotherms.theta()));
}

double satLiquidPropertyAt(Isotherms& isotherms, double chiLiq, int mode) {
    const double theta = isotherms.theta();
    switch (satZone(theta)) {
    case kZone7:
        return liquidEq(theta, betaSat(theta), mode);
    case kZone6:
        return denseProperty(isotherms.dense(), chiLiq, mode);
    case kZone5:
        return steamProperty(isotherms.steam(), chiLiq, mode);
    default:
        return kUndefined;
    }
}

double saturatedVapourChi(double theta) {
    Isotherms isotherms(theta);
    return saturatedVapourChi(isotherms);
}

double saturatedVapourChi(Isotherms& isotherms) {
    Isotherms::KeptVolume& kept = isotherms.satVapour;
    if (!kept.known) {
        const double betaS = betaSat(isotherms.theta());
        kept = {true, betaS, vapourRoot(isotherms, betaS)};
    }
    return kept.chi;
}

double satLiquidVolume(double t) {
    Isotherms isotherms(reducedTemperature(t));
    return satLiquidChiOn(isotherms) * kCriticalVolume;
}

double satVapourVolume(double t) {
    return saturatedVapourChi(reducedTemperature(t)) * kCriticalVolume;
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
    return (enthalpyTP(t + kCpStep, ps) - satVapourEnthalpy(t)) / kCpStep;
}

} // namespace boilerfn
