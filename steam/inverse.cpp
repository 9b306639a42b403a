#include "steam/inverse.hpp"

#include "numeric/numeric.hpp"
#include "steam/inverse_classification.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// At and above this pressure there is no saturation state and the dryness is kNoDryness.
constexpr double kNoSaturationPressure = 22.12; // MPa

double celsiusOf(double theta) {
    return theta * kCriticalTemperature - kCelsiusOffset;
}

// A (p, h) or (p, s) inverse: its solver, the code field the solver records and the
// saturated values of its property that the classification leaves in lastSatState.
struct InverseSide {
    double (*solve)(Isobar& isobar, double q);
    std::int32_t SaturationState::*code;
    double SaturationState::*liq;
    double SaturationState::*vap;
    double scale; // J/kg or J/(kg·K) per reduced unit of the property
};

constexpr InverseSide kFromEnthalpy{thetaPH, &SaturationState::regionPH, &SaturationState::etaLiq,
                                    &SaturationState::etaVap, kEnthalpyScale};
constexpr InverseSide kFromEntropy{thetaPS, &SaturationState::regionPS, &SaturationState::sigmaLiq,
                                   &SaturationState::sigmaVap, kEntropyScale};

// Dryness of the wet state q by the saturated values of the last classification.
double wetDryness(double q, const InverseSide& side) {
    const SaturationState& s = lastSatState;
    return (q - s.*side.liq) / (s.*side.vap - s.*side.liq);
}

// Reduced property (mode) of saturated liquid and vapour at theta, by the equations of the
// wet code, at the saturated volumes of the last classification, mixed by the dryness x.
double wetMixture(double theta, double beta, std::int32_t code, int mode, double x) {
    const SaturationState& s = lastSatState;
    Isotherms isotherms(theta);
    const double liquid = code == kPhWet7   ? liquidEq(theta, beta, mode)
                          : code == kPhWet6 ? denseProperty(isotherms.dense(), s.chiLiq, mode)
                                            : steamProperty(isotherms.steam(), s.chiLiq, mode);
    const double vapour = steamProperty(isotherms.steam(), s.chiVap, mode);
    return liquid + x * (vapour - liquid);
}

// Reduced property of q. A negative q lies outside the formulation; its sign is tested as
// given, since a denormal one scales to -0, which would pass as 0.
double reducedOf(double q, const InverseSide& side) {
    return q < 0.0 ? kUndefined : q / side.scale;
}

double temperatureOn(Isobar& isobar, double q, const InverseSide& side) {
    return celsiusOf(side.solve(isobar, reducedOf(q, side)));
}

double temperatureFrom(double p, double q, const InverseSide& side) {
    Isobar isobar(reducedPressure(p));
    return temperatureOn(isobar, q, side);
}

// Property (mode, scale) of the state (p, q) given by the other property q of `side`. The
// volume at the solver's temperature starts from the values that the solver found at p.
double propertyFrom(double p, double q, const InverseSide& side, int mode, double scale) {
    Isobar isobar(reducedPressure(p));
    const double reduced = reducedOf(q, side);
    const double theta = side.solve(isobar, reduced);
    const std::int32_t code = lastSatState.*side.code;
    if (isWetCode(code))
        return wetMixture(theta, isobar.beta(), code, mode, wetDryness(reduced, side)) * scale;
    return regionProperty(theta, isobar, code, mode) * scale;
}

double volumeFrom(double p, double q, const InverseSide& side) {
    Isobar isobar(reducedPressure(p));
    const double beta = isobar.beta();
    const double reduced = reducedOf(q, side);
    const double theta = side.solve(isobar, reduced);
    const std::int32_t code = lastSatState.*side.code;
    double chi;
    if (isWetCode(code)) {
        const SaturationState& s = lastSatState;
        chi = s.chiLiq + wetDryness(reduced, side) * (s.chiVap - s.chiLiq);
    } else if (code == kPhLiquid11 || code == kPhLiquid12) {
        chi = liquidEq(theta, beta, kModeVolume);
    } else {
        Isotherms isotherms(theta);
        chi = code == kPhNone ? kUndefined : chiTP(isotherms, isobar);
    }
    return chi * kCriticalVolume;
}

// Dryness q relative to the saturated values (mode, scale) of the saturation temperature of
// p, found on the isotherms of that temperature; not clamped, so liquid gives x < 0 and
// superheated steam x > 1.
double drynessFrom(double p, double q, int mode, double scale, Isotherms& saturated) {
    if (p >= kNoSaturationPressure)
        return kNoDryness;
    const double qLiquid = satLiquidPropertyOn(saturated, mode) * scale;
    return (q - qLiquid) / (satVapourPropertyOn(saturated, mode) * scale - qLiquid);
}

double drynessFrom(double p, double q, int mode, double scale) {
    Isotherms saturated(saturationIsothermTheta(p));
    return drynessFrom(p, q, mode, scale, saturated);
}

// Property (mode, scale) of the state (t, v); wet states mix the saturated values of t by
// the volume fraction, on the saturated volumes that the classification found.
double propertyTV(double t, double v, int mode, double scale) {
    const double theta = reducedTemperature(t);
    const double chi = v / kCriticalVolume;
    Isotherms isotherms(theta);
    switch (const std::int32_t code = regionTV(isotherms, chi)) {
    case kTvLiquid:
        return liquidEq(theta, liquidBeta(theta, chi, betaSat(theta), lastSatState.chiLiq), mode) *
               scale;
    case kTvSteam:
        return steamProperty(isotherms.steam(), chi, mode) * scale;
    case kTvDense:
        return denseProperty(isotherms.dense(), chi, mode) * scale;
    case kTvHot:
        return hotProperty(isotherms.hot(), chi, mode) * scale;
    default: {
        if (!isWetCode(code))
            return kUndefined;
        const SaturationState& s = lastSatState;
        const double x = (chi - s.chiLiq) / (s.chiVap - s.chiLiq);
        const double qLiquid = satLiquidPropertyAt(isotherms, s.chiLiq, mode) * scale;
        const double qVapour = steamProperty(isotherms.steam(), s.chiVap, mode) * scale;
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
double temperaturePHOn(Isobar& isobar, double h) {
    return temperatureOn(isobar, h, kFromEnthalpy);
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

double saturatedDrynessPH(double p, double h, Isotherms& saturated) {
    return drynessFrom(p, h, kModeEnthalpy, kEnthalpyScale, saturated);
}

double saturationIsothermTheta(double p) {
    return reducedTemperature(satTemperature(p));
}

double pressureTV(double t, double v) {
    Isotherms isotherms(reducedTemperature(t));
    return pressureOn(isotherms, v);
}

double pressureOn(Isotherms& isotherms, double v) {
    const double beta = betaTV(isotherms, v / kCriticalVolume);
    return beta * kCriticalPressure / kPascalPerMegapascal;
}

double entropyTV(double t, double v) {
    return propertyTV(t, v, kModeEntropy, kEntropyScale);
}

double enthalpyTV(double t, double v) {
    return propertyTV(t, v, kModeEnthalpy, kEnthalpyScale);
}

} // namespace boilerfn
