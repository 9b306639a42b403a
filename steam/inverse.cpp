#include "steam/inverse.hpp"

#include "numeric/numeric.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/state.hpp"
#include "steam/temperature_solver.hpp"
#include "steam/tv_classification.hpp"

namespace boilerfn {
namespace {

// At and above this pressure there is no saturation state and the dryness is kNoDryness.
constexpr double kNoSaturationPressure = 22.12; // MPa

double celsiusOf(double theta) {
    return theta * kCriticalTemperature - kCelsiusOffset;
}

// A (p, h) or (p, s) inverse: its pair, its classification and the scale of its property.
struct InverseSide {
    StatePair pair;
    PhClass (*classify)(Context& ctx, double q);
    Property property;
    double scale; // J/kg or J/(kg·K) per reduced unit of the property
};

constexpr InverseSide kFromEnthalpy{StatePair::ph, classifyPH, Property::enthalpy, kEnthalpyScale};
constexpr InverseSide kFromEntropy{StatePair::ps, classifyPS, Property::entropy, kEntropyScale};

// Reduced property of q. A negative q lies outside the formulation; its sign is tested as
// given, since a denormal one scales to -0, which would pass as 0.
double reducedOf(double q, const InverseSide& side) {
    return q < 0.0 ? kUndefined : q / side.scale;
}

// The reduced temperature of (p, q) on the context of p.
double thetaOf(Context& ctx, double q, const InverseSide& side) {
    const double reduced = reducedOf(q, side);
    return solveTheta(ctx, reduced, side.classify(ctx, reduced));
}

double temperatureFrom(double p, double q, const InverseSide& side) {
    Context ctx(kUndefined, reducedPressure(p));
    return celsiusOf(thetaOf(ctx, q, side));
}

// The state (p, q) of `side` on the context of p: its class, the temperature the solver
// finds in it and the point there; for wet steam the saturated ends of the class mixed by
// the dryness of q between them.
SteamState stateFrom(Context& ctx, double p, double q, const InverseSide& side) {
    const double reduced = reducedOf(q, side);
    const PhClass c = side.classify(ctx, reduced);
    const double theta = solveTheta(ctx, reduced, c);
    const double t = celsiusOf(theta);
    const auto region = static_cast<std::int32_t>(c.region);
    if (c.region == PhRegion::none)
        return noState(side.pair, t, p, q);
    if (!isWet(c.region))
        return onePhaseState(side.pair, region, phaseOf(c.region), t, p, q, pointAt(ctx, c, theta));
    const double beta = ctx.beta();
    const double x = (reduced - c.liquid) / (c.vapour - c.liquid);
    const double chi = c.chiLiquid + x * (c.chiVapour - c.chiLiquid);
    return wetState(side.pair, region, t, p, q, pointOf(Equation::none, theta, beta, chi), x,
                    pointOf(liquidEquationOf(c.region), theta, beta, c.chiLiquid),
                    pointOf(Equation::steam, theta, beta, c.chiVapour));
}

// Property (property, scale) of the state (p, q) given by the other property q of `side`.
double propertyFrom(double p, double q, const InverseSide& side, Property property, double scale) {
    Context ctx(kUndefined, reducedPressure(p));
    return stateProperty(ctx, stateFrom(ctx, p, q, side), property, scale);
}

// Dryness q relative to the saturated values (property, scale) of the saturation temperature
// of p, found on the context moved there; not clamped, so liquid gives x < 0 and superheated
// steam x > 1.
double drynessFrom(Context& ctx, double p, double q, const InverseSide& side) {
    if (p >= kNoSaturationPressure)
        return kNoDryness;
    ctx.moveToTemperature(saturationTheta(p));
    const double qLiquid = satLiquidProperty(ctx, side.property) * side.scale;
    return (q - qLiquid) / (satVapourProperty(ctx, side.property) * side.scale - qLiquid);
}

double drynessFrom(double p, double q, const InverseSide& side) {
    Context ctx(kUndefined, kUndefined);
    return drynessFrom(ctx, p, q, side);
}

// The wet state (t, v) of class c on the context of t: the saturated states of t at the
// saturated volumes that the classification found, mixed by the volume fraction.
SteamState wetTV(Context& ctx, double t, double v, const TvClass& c) {
    const double theta = ctx.theta();
    const double chi = v / kCriticalVolume;
    const double betaS = betaSat(theta);
    const double x = (chi - c.chiLiquid) / (c.chiVapour - c.chiLiquid);
    return wetState(StatePair::tv, static_cast<std::int32_t>(c.region), t,
                    betaS * kCriticalPressure / kPascalPerMegapascal, v,
                    pointOf(Equation::none, theta, betaS, chi), x,
                    pointOf(satLiquidEquationOf(satZone(theta)), theta, betaS, c.chiLiquid),
                    pointOf(Equation::steam, theta, betaS, c.chiVapour));
}

// Property (property, scale) of the state (t, v). A single-phase state's equation takes no
// pressure (but the liquid's, which its point holds), and a wet state's is betaSat(theta).
double propertyTV(double t, double v, Property property, double scale) {
    const double chi = v / kCriticalVolume;
    Context ctx(reducedTemperature(t), kUndefined);
    const TvClass c = classifyTV(ctx, chi);
    if (!isWet(c.region))
        return pointProperty(ctx, pointTV(ctx, chi, c), property) * scale;
    return stateProperty(ctx, wetTV(ctx, t, v, c), property, scale);
}

} // namespace

SteamState statePH(double p, double h) {
    Context ctx(kUndefined, reducedPressure(p));
    return stateFrom(ctx, p, h, kFromEnthalpy);
}

SteamState statePS(double p, double s) {
    Context ctx(kUndefined, reducedPressure(p));
    return stateFrom(ctx, p, s, kFromEntropy);
}

// The pressure of a single-phase state is that of its point, as betaTV gives it.
SteamState stateTV(double t, double v) {
    const double chi = v / kCriticalVolume;
    Context ctx(reducedTemperature(t), kUndefined);
    const TvClass c = classifyTV(ctx, chi);
    if (isWet(c.region))
        return wetTV(ctx, t, v, c);
    SteamPoint point = pointTV(ctx, chi, c);
    point.beta = pointProperty(ctx, point, Property::pressure);
    const double p = point.beta * kCriticalPressure / kPascalPerMegapascal;
    if (c.region == TvRegion::none)
        return noState(StatePair::tv, t, p, v);
    return onePhaseState(StatePair::tv, static_cast<std::int32_t>(c.region), c.phase, t, p, v,
                         point);
}

double temperaturePS(double p, double s) {
    return temperatureFrom(p, s, kFromEntropy);
}
double enthalpyPS(double p, double s) {
    return propertyFrom(p, s, kFromEntropy, Property::enthalpy, kEnthalpyScale);
}
double volumePS(double p, double s) {
    return propertyFrom(p, s, kFromEntropy, Property::volume, kCriticalVolume);
}
double drynessPS(double p, double s) {
    return drynessFrom(p, s, kFromEntropy);
}

double temperaturePH(double p, double h) {
    return temperatureFrom(p, h, kFromEnthalpy);
}
double entropyPH(double p, double h) {
    return propertyFrom(p, h, kFromEnthalpy, Property::entropy, kEntropyScale);
}
double volumePH(double p, double h) {
    return propertyFrom(p, h, kFromEnthalpy, Property::volume, kCriticalVolume);
}
double drynessPH(double p, double h) {
    return drynessFrom(p, h, kFromEnthalpy);
}

double saturatedDrynessPH(Context& ctx, double p, double h) {
    return drynessFrom(ctx, p, h, kFromEnthalpy);
}

double isobarTemperaturePH(Context& ctx, double h) {
    return celsiusOf(thetaOf(ctx, h, kFromEnthalpy));
}

double drynessOf(Context& ctx, const SteamState& state) {
    if (state.pair == StatePair::ps)
        return drynessFrom(ctx, state.p, state.given, kFromEntropy);
    return drynessFrom(ctx, state.p, enthalpy(state), kFromEnthalpy);
}

double dryness(const SteamState& state) {
    Context ctx(kUndefined, kUndefined);
    return drynessOf(ctx, state);
}

double saturationTheta(double p) {
    return reducedTemperature(satTemperature(p));
}

double pressureTV(double t, double v) {
    Context ctx(reducedTemperature(t), kUndefined);
    return isothermPressure(ctx, v);
}

double isothermPressure(Context& ctx, double v) {
    const double chi = v / kCriticalVolume;
    return betaTV(ctx, chi, classifyTV(ctx, chi)) * kCriticalPressure / kPascalPerMegapascal;
}

double entropyTV(double t, double v) {
    return propertyTV(t, v, Property::entropy, kEntropyScale);
}

double enthalpyTV(double t, double v) {
    return propertyTV(t, v, Property::enthalpy, kEnthalpyScale);
}

} // namespace boilerfn
