#include "steam/saturated_states.hpp"

#include "numeric/numeric.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/state.hpp"

namespace boilerfn {
namespace {

// Step of the one-sided heat-capacity differences, K, and the lowest temperature of the
// formulation, °C.
constexpr double kCpStep = 0.1;
constexpr double kLowestTemperature = 0.01;

// The property of saturated liquid or vapour at t, on the context of t's reduced
// temperature.
double satLiquidAt(double t, Property property) {
    Context ctx(reducedTemperature(t), kUndefined);
    return satLiquidProperty(ctx, property);
}

double satVapourAt(double t, Property property) {
    Context ctx(reducedTemperature(t), kUndefined);
    return satVapourProperty(ctx, property);
}

} // namespace

double satLiquidProperty(Context& ctx, Property property) {
    const double theta = ctx.theta();
    const Equation equation = satLiquidEquationOf(satZone(theta));
    if (equation == Equation::none)
        return kUndefined;
    const double chi = equation == Equation::liquid ? kUndefined : satLiquidChi(ctx);
    return pointProperty(ctx, pointOf(equation, theta, betaSat(theta), chi), property);
}

double satVapourProperty(Context& ctx, Property property) {
    const double theta = ctx.theta();
    return pointProperty(ctx, pointOf(Equation::steam, theta, kUndefined, satVapourChi(ctx)),
                         property);
}

double satLiquidVolume(double t) {
    Context ctx(reducedTemperature(t), kUndefined);
    return satLiquidChi(ctx) * kCriticalVolume;
}

double satVapourVolume(double t) {
    return satVapourAt(t, Property::volume) * kCriticalVolume;
}

double satLiquidEnthalpy(double t) {
    return satLiquidAt(t, Property::enthalpy) * kEnthalpyScale;
}
double satVapourEnthalpy(double t) {
    return satVapourAt(t, Property::enthalpy) * kEnthalpyScale;
}
double satLiquidEntropy(double t) {
    return satLiquidAt(t, Property::entropy) * kEntropyScale;
}
double satVapourEntropy(double t) {
    return satVapourAt(t, Property::entropy) * kEntropyScale;
}

double satLiquidCp(double t) {
    const double ps = satPressure(t);
    const double colder = t - kCpStep;
    // Below 0.01 °C regionTP has no region; the compressed liquid 0.1 K colder is still
    // given by the liquid equation.
    const double hColder =
        colder < kLowestTemperature
            ? liquidEq(reducedTemperature(colder), reducedPressure(ps), Property::enthalpy) *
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
