#include "steam/single_phase.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"

namespace boilerfn {
namespace {

constexpr double kCpStep = 0.01; // K

// Reduced property of mode `mode` at (theta, beta) by the equation of region `code`
// (regionTP on the same isotherms), the volume iterated on the isotherm that the property is
// then evaluated on.
double reducedProperty(Isotherms& isotherms, Isobar& isobar, std::int32_t code, int mode) {
    switch (code) {
    case kRegion1:
        return liquidEq(isotherms.theta(), isobar.beta(), mode);
    case kRegion21:
    case kRegion22:
    case kRegion23: {
        const double chi = chiInRegion(isotherms, isobar, code);
        return steamProperty(isotherms.steam(), chi, mode);
    }
    case kRegion31:
    case kRegion32: {
        const double chi = chiInRegion(isotherms, isobar, code);
        return denseProperty(isotherms.dense(), chi, mode);
    }
    case kRegion4: {
        const double chi = chiInRegion(isotherms, isobar, code);
        return hotProperty(isotherms.hot(), chi, mode);
    }
    default:
        return kUndefined;
    }
}

// Reduced property of mode `mode` at (isotherms.theta(), isobar.beta()), classified by
// regionTP.
double reducedPropertyAt(Isotherms& isotherms, Isobar& isobar, int mode) {
    return reducedProperty(isotherms, isobar, regionTP(isotherms, isobar.beta()), mode);
}

double reducedPropertyTP(double t, double p, int mode) {
    Isotherms isotherms(reducedTemperature(t));
    Isobar isobar(reducedPressure(p));
    return reducedPropertyAt(isotherms, isobar, mode);
}

} // namespace

double volumeTP(double t, double p) {
    Isotherms isotherms(reducedTemperature(t));
    return volumeOn(isotherms, p);
}

double volumeOn(Isotherms& isotherms, double p) {
    Isobar isobar(reducedPressure(p));
    const std::int32_t code = regionTP(isotherms, isobar.beta());
    return chiInRegion(isotherms, isobar, code) * kCriticalVolume;
}

double enthalpyTP(double t, double p) {
    return reducedPropertyTP(t, p, kModeEnthalpy) * kEnthalpyScale;
}

double entropyTP(double t, double p) {
    return reducedPropertyTP(t, p, kModeEntropy) * kEntropyScale;
}

// The points of the difference share the start values of their pressure.
double cpTP(double t, double p) {
    const double theta = reducedTemperature(t);
    Isobar isobar(reducedPressure(p));
    Isotherms isotherms(theta);
    const std::int32_t code = regionTP(isotherms, isobar.beta());
    Isotherms forward(theta + kCpStep / kCriticalTemperature);
    const std::int32_t forwardCode = regionTP(forward, isobar.beta());
    const double h = reducedProperty(isotherms, isobar, code, kModeEnthalpy) * kEnthalpyScale;
    if (code == forwardCode) {
        // The forward point is t + 0.01 °C reduced, which may round apart from the reduced
        // temperature of the region test.
        const double forwardTheta = reducedTemperature(t + kCpStep);
        Isotherms forwardPoint(forwardTheta);
        Isotherms& at = forwardTheta == forward.theta() ? forward : forwardPoint;
        const double hForward = reducedPropertyAt(at, isobar, kModeEnthalpy) * kEnthalpyScale;
        return (hForward - h) / kCpStep;
    }
    // Backward difference. Just above 0.01 °C the point below lies outside the formulation;
    // the equation of the state's own region is then evaluated there.
    Isotherms back(reducedTemperature(t - kCpStep));
    std::int32_t backCode = regionTP(back, isobar.beta());
    if (backCode == kRegionNone)
        backCode = code;
    const double hBack = reducedProperty(back, isobar, backCode, kModeEnthalpy) * kEnthalpyScale;
    return (h - hBack) / kCpStep;
}

} // namespace boilerfn
