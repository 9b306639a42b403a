#include "steam/single_phase.hpp"

#include "numeric/numeric.hpp"
#include "steam/region_tp.hpp"
#include "steam/state.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

constexpr double kCpStep = 0.01; // K

// Enthalpy in J/kg of the state at (ctx.theta(), ctx.beta()) in `region`.
double enthalpyInRegion(Context& ctx, TpRegion region) {
    return pointProperty(ctx, pointInRegion(ctx, region), Property::enthalpy) * kEnthalpyScale;
}

// The property of the state (t, p), one phase, at its point on the context of its
// temperature and pressure.
double propertyTP(double t, double p, Property property, double scale) {
    Context ctx(reducedTemperature(t), reducedPressure(p));
    return pointProperty(ctx, pointInRegion(ctx, regionTP(ctx)), property) * scale;
}

// cpTP of the state at t in `region` whose enthalpy is h, on the context of its temperature
// and pressure: a forward difference where the point 0.01 K higher lies in the same region
// (the same code: also a change between 21, 22 and 23 counts), a backward one otherwise. The
// points share the start values of their pressure.
double cpFrom(Context& ctx, double t, TpRegion region, double h) {
    ctx.moveToTemperature(ctx.theta() + kCpStep / kCriticalTemperature);
    if (regionTP(ctx) == region) {
        // The forward point is t + 0.01 °C reduced, which may round apart from the reduced
        // temperature of the region test.
        ctx.moveToTemperature(reducedTemperature(t + kCpStep));
        return (enthalpyInRegion(ctx, regionTP(ctx)) - h) / kCpStep;
    }
    // Backward difference. Just above 0.01 °C the point below lies outside the formulation;
    // the equation of the state's own region is then evaluated there.
    ctx.moveToTemperature(reducedTemperature(t - kCpStep));
    const TpRegion back = regionTP(ctx);
    return (h - enthalpyInRegion(ctx, back == TpRegion::none ? region : back)) / kCpStep;
}

} // namespace

SteamState solveTP(Context& ctx, double t, double p) {
    const TpRegion region = regionTP(ctx);
    return onePhaseState(StatePair::tp, static_cast<std::int32_t>(region), phaseOf(region), t, p,
                         kUndefined, pointInRegion(ctx, region));
}

SteamState stateTP(double t, double p) {
    Context ctx(reducedTemperature(t), reducedPressure(p));
    return solveTP(ctx, t, p);
}

double volumeTP(double t, double p) {
    return propertyTP(t, p, Property::volume, kCriticalVolume);
}

double enthalpyTP(double t, double p) {
    return propertyTP(t, p, Property::enthalpy, kEnthalpyScale);
}

double entropyTP(double t, double p) {
    return propertyTP(t, p, Property::entropy, kEntropyScale);
}

double cpTP(double t, double p) {
    Context ctx(reducedTemperature(t), reducedPressure(p));
    const TpRegion region = regionTP(ctx);
    return cpFrom(ctx, t, region, enthalpyInRegion(ctx, region));
}

double cp(const SteamState& state) {
    if (state.pair != StatePair::tp)
        return cpTP(state.t, state.p);
    Context ctx(state.point.theta, state.point.beta);
    return cpFrom(ctx, state.t, static_cast<TpRegion>(state.region),
                  stateProperty(ctx, state, Property::enthalpy, kEnthalpyScale));
}

} // namespace boilerfn
