// Viscosity: the IAPS equation of 1975 for the viscosity of water substance, mu = mu0 mu1
// (the dilute-gas part mu0 in 1/T and the density part mu1 in (1/T - 1, rho - 1), without the
// critical enhancement). Conductivity: the IAPS equation of 1977 for the thermal conductivity
// of water substance, lambda = lambda0 lambda1 + lambda2 with the critical enhancement
// lambda2, whose derivatives (dp/dT) at constant volume and (d rho / d p) at constant
// temperature are finite differences of the core's pressure and volume routines.

#include "steam/transport.hpp"

#include <cmath>
#include <optional>

#include "numeric/numeric.hpp"
#include "steam/inverse.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/state.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

using namespace transport_terms;

// Reduced slope (dp/dT) at constant volume from the pressure change deltaP in MPa over one
// temperature step.
double reducedPressureSlope(double deltaP) {
    return (deltaP / kReducingPressure) / (kTemperatureStep / kReducingTemperature);
}

// lambda0·lambda1 + lambda2 at (t, v) from the pressure change deltaP in MPa along the
// isochore over one temperature step and the reduced density derivative.
double conductivityFromDifferences(double t, double v, double deltaP, double densityDerivative) {
    return conductivityBackground(t, v) +
           conductivityEnhancement(t, v, reducedPressureSlope(deltaP), densityDerivative,
                                   viscosityTV(t, v));
}

// Volume in m³/kg of the (t, p) state at the context's temperature and the pressure p in
// MPa, to which the context moves.
double volumeAt(Context& ctx, double p) {
    ctx.moveToPressure(reducedPressure(p));
    return chiInRegion(ctx, regionTP(ctx)) * kCriticalVolume;
}

// Conductivity of a saturated state of volume v at t, on the context of t: the slope along the
// isochore from the saturation pressure, the density derivative from the step
// p0 + stepSign * deltaP with the densities reduced by 317.763 kg/m³.
double satConductivity(Context& ctx, double t, double v, double stepSign) {
    const double p0 = satPressure(t);
    const double deltaP = pressureTV(t + kTemperatureStep, v) - p0;
    const double step = stepSign * deltaP;
    const double w = volumeAt(ctx, p0 + step);
    const double densityDerivative =
        ((1.0 / w) / kReducingDensity - (1.0 / v) / kReducingDensity) / (step / kReducingPressure);
    return conductivityFromDifferences(t, v, deltaP, densityDerivative);
}

// Whether the density step from p to q (MPa) at the context's temperature lands inside the
// formulation and on the side of the saturation line where the state at p lies. A step
// across the line would difference a steam volume against a liquid one. The context moves to
// q.
bool densityStepKeepsItsPhase(Context& ctx, double p, double q) {
    const double theta = ctx.theta();
    ctx.moveToPressure(reducedPressure(q));
    if (regionTP(ctx) == TpRegion::none)
        return false;
    if (satZone(theta) == SatZone::none)
        return true;
    const double betaS = betaSat(theta);
    return (reducedPressure(p) <= betaS) == (reducedPressure(q) <= betaS);
}

// Viscosity of a state at t of dryness x against the saturated states at the saturation
// temperature of its pressure, on the context of that pressure: where 0 <= x <= 1 the
// x-weighted mean of the saturated viscosities at t, otherwise (also the -999 marker above
// 22.12 MPa) the one-phase viscosity at t and the pressure, at its volume oneChi where the
// caller knows it. The saturated volumes are those the dryness found where t is the
// saturation temperature of the pressure; the one-phase volume is the one the temperature
// solver found where t's reduced temperature is one of its trial states.
double viscosityAt(Context& ctx, double t, double x, std::optional<double> oneChi) {
    ctx.moveToTemperature(reducedTemperature(t));
    if (!(x >= 0.0 && x <= 1.0))
        return viscosityTV(t, (oneChi ? *oneChi : keptChi(ctx)) * kCriticalVolume);
    const double liquid = viscosityTV(t, satLiquidChi(ctx) * kCriticalVolume); // Visc1Sat
    const double vapour = viscosityTV(t, satVapourChi(ctx) * kCriticalVolume); // Visc2Sat
    return (1.0 - x) * liquid + x * vapour;
}

// The conductivity of the (t, p) state of volume v, on the context of (t, p). The slope along
// the isochore is measured from pressureTV(t, v), the density step starts from p. Each
// difference is taken forward unless its forward point lies outside the formulation (above
// 800 °C, above 100 MPa) or, for the density step, across the saturation line; it is then
// taken backward. The routines at t share the context of t.
double conductivityAt(Context& ctx, double t, double p, double v) {
    const double vBar = v / kReducingVolume;
    const double p0 = isothermPressure(ctx, v);
    const double deltaP = reducedTemperature(t + kTemperatureStep) <= kThetaMax
                              ? pressureTV(t + kTemperatureStep, v) - p0
                              : p0 - pressureTV(t - kTemperatureStep, v);
    const double step = densityStepKeepsItsPhase(ctx, p, p + deltaP) ? deltaP : -deltaP;
    const double w = volumeAt(ctx, p + step);
    const double densityDerivative =
        (1.0 / (w / kReducingVolume) - 1.0 / vBar) / (step / kReducingPressure);
    return conductivityFromDifferences(t, v, deltaP, densityDerivative);
}

} // namespace

double satLiquidViscosity(double t) {
    return viscosityTV(t, satLiquidVolume(t));
}

double satVapourViscosity(double t) {
    return viscosityTV(t, satVapourVolume(t));
}

double viscosityTP(double t, double p) {
    return viscosityTV(t, volumeTP(t, p));
}

double viscosityPH(double p, double h) {
    Context ctx(kUndefined, reducedPressure(p));
    const double t = isobarTemperaturePH(ctx, h);
    return viscosityAt(ctx, t, saturatedDrynessPH(ctx, p, h), std::nullopt);
}

// The density step goes up from the saturated liquid and down from the saturated vapour, so
// that both stay on their own side of the saturation line.
double satLiquidConductivity(double t) {
    Context ctx(reducedTemperature(t), kUndefined);
    return satConductivity(ctx, t, satLiquidChi(ctx) * kCriticalVolume, 1.0);
}

double satVapourConductivity(double t) {
    Context ctx(reducedTemperature(t), kUndefined);
    return satConductivity(ctx, t, satVapourChi(ctx) * kCriticalVolume, -1.0);
}

double conductivityTP(double t, double p) {
    Context ctx(reducedTemperature(t), reducedPressure(p));
    return conductivityAt(ctx, t, p, chiInRegion(ctx, regionTP(ctx)) * kCriticalVolume);
}

double viscosity(const SteamState& state) {
    const double t = state.t;
    if (state.pair == StatePair::tp)
        return viscosityTV(t, volume(state));
    Context ctx(kUndefined, reducedPressure(state.p));
    const double x = drynessOf(ctx, state);
    // The state's own volume where it is the (t, p) volume at t's reduced temperature.
    const SteamPoint& point = state.point;
    const bool ownVolume = (state.pair == StatePair::ph || state.pair == StatePair::ps) &&
                           state.phase != Phase::wet && equationOf(point) != Equation::liquid &&
                           equationOf(point) != Equation::none &&
                           point.theta == reducedTemperature(t);
    return viscosityAt(ctx, t, x, ownVolume ? std::optional<double>(point.chi) : std::nullopt);
}

double conductivity(const SteamState& state) {
    if (state.pair != StatePair::tp)
        return conductivityTP(state.t, state.p);
    Context ctx(state.point.theta, state.point.beta);
    return conductivityAt(ctx, state.t, state.p, volume(state));
}

[[gnu::flatten]] double viscosityTV(double t, double v) {
    return dynamicViscosity(t, v);
}

[[gnu::flatten]] double conductivityBackground(double t, double v) {
    return backgroundConductivity(t, v);
}

[[gnu::flatten]] double conductivityEnhancement(double t, double v, double temperatureDerivative,
                                                double densityDerivative, double mu) {
    return criticalEnhancement(t, v, temperatureDerivative, densityDerivative, mu);
}

} // namespace boilerfn
