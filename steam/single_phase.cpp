#include "steam/single_phase.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/region_tp.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

constexpr double kCpStep = 0.01; // K

// Reduced property of mode `mode` at (theta, beta) by the equation of `region` (regionTP on
// the same isotherm), the volume iterated on the isotherm that the property is then
// evaluated on.
double reducedProperty(Isotherm& isotherm, Isobar& isobar, TpRegion region, int mode) {
    switch (region) {
    case TpRegion::liquid1:
        return liquidEq(isotherm.theta(), isobar.beta(), mode);
    case TpRegion::steam21:
    case TpRegion::steam22:
    case TpRegion::steam23: {
        const double chi = chiInRegion(isotherm, isobar, region);
        return steamProperty(isotherm.steam(), chi, mode);
    }
    case TpRegion::dense31:
    case TpRegion::dense32: {
        const double chi = chiInRegion(isotherm, isobar, region);
        return denseProperty(isotherm.dense(), chi, mode);
    }
    case TpRegion::hot4: {
        const double chi = chiInRegion(isotherm, isobar, region);
        return hotProperty(isotherm.hot(), chi, mode);
    }
    default:
        return kUndefined;
    }
}

// Reduced property of mode `mode` at (isotherm.theta(), isobar.beta()), classified by
// regionTP.
double classifiedProperty(Isotherm& isotherm, Isobar& isobar, int mode) {
    return reducedProperty(isotherm, isobar, regionTP(isotherm, isobar.beta()), mode);
}

double reducedPropertyTP(double t, double p, int mode) {
    Isotherm isotherm(reducedTemperature(t));
    Isobar isobar(reducedPressure(p));
    return classifiedProperty(isotherm, isobar, mode);
}

} // namespace

double volumeTP(double t, double p) {
    Isotherm isotherm(reducedTemperature(t));
    return isothermVolume(isotherm, p);
}

double isothermVolume(Isotherm& isotherm, double p) {
    Isobar isobar(reducedPressure(p));
    const TpRegion region = regionTP(isotherm, isobar.beta());
    return chiInRegion(isotherm, isobar, region) * kCriticalVolume;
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
    Isotherm isotherm(theta);
    const TpRegion region = regionTP(isotherm, isobar.beta());
    Isotherm forward(theta + kCpStep / kCriticalTemperature);
    const TpRegion forwardRegion = regionTP(forward, isobar.beta());
    const double h = reducedProperty(isotherm, isobar, region, kModeEnthalpy) * kEnthalpyScale;
    if (region == forwardRegion) {
        // The forward point is t + 0.01 °C reduced, which may round apart from the reduced
        // temperature of the region test.
        const double forwardTheta = reducedTemperature(t + kCpStep);
        Isotherm forwardPoint(forwardTheta);
        Isotherm& at = forwardTheta == forward.theta() ? forward : forwardPoint;
        const double hForward = classifiedProperty(at, isobar, kModeEnthalpy) * kEnthalpyScale;
        return (hForward - h) / kCpStep;
    }
    // Backward difference. Just above 0.01 °C the point below lies outside the formulation;
    // the equation of the state's own region is then evaluated there.
    Isotherm back(reducedTemperature(t - kCpStep));
    TpRegion backRegion = regionTP(back, isobar.beta());
    if (backRegion == TpRegion::none)
        backRegion = region;
    const double hBack = reducedProperty(back, isobar, backRegion, kModeEnthalpy) * kEnthalpyScale;
    return (h - hBack) / kCpStep;
}

} // namespace boilerfn
