#include "steam/single_phase.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"

namespace boilerfn {
namespace {

constexpr double kCpStep = 0.01; // K

// Reduced property of mode `mode` at (theta, beta) by the equation of region `code`.
double reducedProperty(double theta, double beta, std::int32_t code, int mode) {
    switch (code) {
    case kRegion1:
        return liquidEq(theta, beta, mode);
    case kRegion21:
    case kRegion22:
    case kRegion23:
        return steamEq(theta, chiInRegion(theta, beta, code), mode);
    case kRegion31:
    case kRegion32:
        return denseEq(theta, chiInRegion(theta, beta, code), mode);
    case kRegion4:
        return hotSteamEq(theta, chiInRegion(theta, beta, code), mode);
    default:
        return kUndefined;
    }
}

double reducedPropertyTP(double t, double p, int mode) {
    const double theta = reducedTemperature(t);
    const double beta = reducedPressure(p);
    return reducedProperty(theta, beta, regionTP(theta, beta), mode);
}

} // namespace

double volumeTP(double t, double p) {
    return chiTP(reducedTemperature(t), reducedPressure(p)) * kCriticalVolume;
}

double enthalpyTP(double t, double p) {
    return reducedPropertyTP(t, p, kModeEnthalpy) * kEnthalpyScale;
}

double entropyTP(double t, double p) {
    return reducedPropertyTP(t, p, kModeEntropy) * kEntropyScale;
}

double cpTP(double t, double p) {
    const double theta = reducedTemperature(t);
    const double beta = reducedPressure(p);
    const std::int32_t code = regionTP(theta, beta);
    const std::int32_t forwardCode = regionTP(theta + kCpStep / kCriticalTemperature, beta);
    const double h = reducedProperty(theta, beta, code, kModeEnthalpy) * kEnthalpyScale;
    if (code == forwardCode)
        return (enthalpyTP(t + kCpStep, p) - h) / kCpStep;
    // Backward difference. Just above 0.01 °C the point below lies outside the formulation;
    // the equation of the state's own region is then evaluated there.
    const double backTheta = reducedTemperature(t - kCpStep);
    std::int32_t backCode = regionTP(backTheta, beta);
    if (backCode == kRegionNone)
        backCode = code;
    const double hBack = reducedProperty(backTheta, beta, backCode, kModeEnthalpy) * kEnthalpyScale;
    return (h - hBack) / kCpStep;
}

} // namespace boilerfn
