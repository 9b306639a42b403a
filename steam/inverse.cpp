#include "steam/inverse.hpp"

#include "numeric/numeric.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_equations.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/temperature_solver.hpp"
#include "steam/tv_classification.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

// At and above this pressure there is no saturation state and the dryness is kNoDryness.
constexpr double kNoSaturationPressure = 22.12; // MPa

double celsiusOf(double theta) {
    return theta * kCriticalTemperature - kCelsiusOffset;
}

// A (p, h) or (p, s) inverse: its classification and the scale of its property.
struct InverseSide {
    PhClass (*classify)(Isobar& isobar, double q);
    double scale; // J/kg or J/(kg·K) per reduced unit of the property
};

constexpr InverseSide kFromEnthalpy{classifyPH, kEnthalpyScale};
constexpr InverseSide kFromEntropy{classifyPS, kEntropyScale};

// Dryness of the wet state q by the saturated values of its class.
double wetDryness(double q, const PhClass& c) {
    return (q - c.liquid) / (c.vapour - c.liquid);
}

// Reduced property (mode) of saturated liquid and vapour at theta, by the equations of the
// wet region of c, at the saturated volumes of c, mixed by the dryness x.
double wetMixture(double theta, double beta, const PhClass& c, int mode, double x) {
    Isotherm isotherm(theta);
    const double liquid = c.region == PhRegion::wet7 ? liquidEq(theta, beta, mode)
                          : c.region == PhRegion::wet6
                              ? denseProperty(isotherm.dense(), c.chiLiquid, mode)
                              : steamProperty(isotherm.steam(), c.chiLiquid, mode);
    const double vapour = steamProperty(isotherm.steam(), c.chiVapour, mode);
    return liquid + x * (vapour - liquid);
}

// Reduced property of q. A negative q lies outside the formulation; its sign is tested as
// given, since a denormal one scales to -0, which would pass as 0.
double reducedOf(double q, const InverseSide& side) {
    return q < 0.0 ? kUndefined : q / side.scale;
}

// The state (p, q) of `side`: its class and its reduced temperature, on the start values of
// the volume iteration that `isobar` keeps for p.
struct InverseState {
    PhClass c;
    double theta;
};

InverseState inverseState(Isobar& isobar, double reduced, const InverseSide& side) {
    const PhClass c = side.classify(isobar, reduced);
    return {c, solveTheta(isobar, reduced, c)};
}

double isobarTemperature(Isobar& isobar, double q, const InverseSide& side) {
    return celsiusOf(inverseState(isobar, reducedOf(q, side), side).theta);
}

double temperatureFrom(double p, double q, const InverseSide& side) {
    Isobar isobar(reducedPressure(p));
    return isobarTemperature(isobar, q, side);
}

// Property (mode, scale) of the state (p, q) given by the other property q of `side`. The
// volume at the solver's temperature starts from the values that the solver found at p.
double propertyFrom(double p, double q, const InverseSide& side, int mode, double scale) {
    Isobar isobar(reducedPressure(p));
    const double reduced = reducedOf(q, side);
    const InverseState state = inverseState(isobar, reduced, side);
    const PhClass& c = state.c;
    if (isWet(c.region))
        return wetMixture(state.theta, isobar.beta(), c, mode, wetDryness(reduced, c)) * scale;
    Isotherm isotherm(state.theta);
    return regionProperty(isotherm, isobar, c.region, mode) * scale;
}

double volumeFrom(double p, double q, const InverseSide& side) {
    Isobar isobar(reducedPressure(p));
    const double beta = isobar.beta();
    const double reduced = reducedOf(q, side);
    const InverseState state = inverseState(isobar, reduced, side);
    const PhClass& c = state.c;
    double chi;
    if (isWet(c.region)) {
        chi = c.chiLiquid + wetDryness(reduced, c) * (c.chiVapour - c.chiLiquid);
    } else if (isLiquid(c.region)) {
        chi = liquidEq(state.theta, beta, kModeVolume);
    } else {
        Isotherm isotherm(state.theta);
        chi = c.region == PhRegion::none ? kUndefined : chiTP(isotherm, isobar);
    }
    return chi * kCriticalVolume;
}

// Dryness q relative to the saturated values (mode, scale) of the saturation temperature of
// p, found on the isotherm of that temperature; not clamped, so liquid gives x < 0 and
// superheated steam x > 1.
double drynessFrom(double p, double q, int mode, double scale, Isotherm& saturated) {
    if (p >= kNoSaturationPressure)
        return kNoDryness;
    const double qLiquid = satLiquidProperty(saturated, mode) * scale;
    return (q - qLiquid) / (satVapourProperty(saturated, mode) * scale - qLiquid);
}

double drynessFrom(double p, double q, int mode, double scale) {
    Isotherm saturated(saturationIsothermTheta(p));
    return drynessFrom(p, q, mode, scale, saturated);
}

// Property (mode, scale) of the state (t, v); wet states mix the saturated values of t by
// the volume fraction, on the saturated volumes that the classification found.
double propertyTV(double t, double v, int mode, double scale) {
    const double theta = reducedTemperature(t);
    const double chi = v / kCriticalVolume;
    Isotherm isotherm(theta);
    const TvClass c = classifyTV(isotherm, chi);
    switch (c.region) {
    case TvRegion::liquid:
        return liquidEq(theta, liquidBeta(theta, chi, betaSat(theta), c.chiLiquid), mode) * scale;
    case TvRegion::steam:
        return steamProperty(isotherm.steam(), chi, mode) * scale;
    case TvRegion::dense:
        return denseProperty(isotherm.dense(), chi, mode) * scale;
    case TvRegion::hot:
        return hotProperty(isotherm.hot(), chi, mode) * scale;
    default: {
        if (!isWet(c.region))
            return kUndefined;
        const double x = (chi - c.chiLiquid) / (c.chiVapour - c.chiLiquid);
        const double qLiquid = satLiquidProperty(isotherm, c.chiLiquid, mode) * scale;
        const double qVapour = steamProperty(isotherm.steam(), c.chiVapour, mode) * scale;
        return qLiquid + x * (qVapour - qLiquid);
    }
    }
}

} // namespace

double temperaturePS(double p, double s) {
    return temperatureFrom(p, s, kFromEntropy);
}
double enthalpyPS(double p, double s) {
    return propertyFrom(p, s, kFromEntropy, kModeEnthalpy, kEnthalpyScale);
}
double volumePS(double p, double s) {
    return volumeFrom(p, s, kFromEntropy);
}
double drynessPS(double p, double s) {
    return drynessFrom(p, s, kModeEntropy, kEntropyScale);
}

double temperaturePH(double p, double h) {
    return temperatureFrom(p, h, kFromEnthalpy);
}
double isobarTemperaturePH(Isobar& isobar, double h) {
    return isobarTemperature(isobar, h, kFromEnthalpy);
}
double entropyPH(double p, double h) {
    return propertyFrom(p, h, kFromEnthalpy, kModeEntropy, kEntropyScale);
}
double volumePH(double p, double h) {
    return volumeFrom(p, h, kFromEnthalpy);
}
double drynessPH(double p, double h) {
    return drynessFrom(p, h, kModeEnthalpy, kEnthalpyScale);
}

double saturatedDrynessPH(double p, double h, Isotherm& saturated) {
    return drynessFrom(p, h, kModeEnthalpy, kEnthalpyScale, saturated);
}

double saturationIsothermTheta(double p) {
    return reducedTemperature(satTemperature(p));
}

double pressureTV(double t, double v) {
    Isotherm isotherm(reducedTemperature(t));
    return isothermPressure(isotherm, v);
}

double isothermPressure(Isotherm& isotherm, double v) {
    const double chi = v / kCriticalVolume;
    const double beta = betaTV(isotherm, chi, classifyTV(isotherm, chi));
    return beta * kCriticalPressure / kPascalPerMegapascal;
}

double entropyTV(double t, double v) {
    return propertyTV(t, v, kModeEntropy, kEntropyScale);
}

double enthalpyTV(double t, double v) {
    return propertyTV(t, v, kModeEnthalpy, kEnthalpyScale);
}

} // namespace boilerfn
