// The (p, h) and (p, s) classification: from the lowest pressures up, the property q is
// compared with the bounds of the regions at beta in turn (the liquid at the saturation
// temperature or at 340 °C, the reference isochore, the saturated liquid and vapour, the steam
// at 550 °C); q lies in the first region whose upper bound it does not exceed.
#include "steam/ph_classification.hpp"

#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"
#include "steam/dense_equation.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

constexpr double kBeta340 = 0.6603924635;      // saturation pressure at 340 °C
constexpr double kDenseThetaTolerance = 0.001; // absolute in theta
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The bounds of the classification at beta, each the property q of one state.

// The liquid at 340 °C.
double liquidBound(double beta, Property q) {
    return liquidEq(kThetaA, beta, q);
}

// Steam at 550 °C by steamEq, at the volume of the (t, p) state there (which above the
// isochore's pressure at 550 °C is dense fluid), found on the start values of the context.
double hotBound(Context& ctx, Property q) {
    ctx.moveToTemperature(kThetaB);
    const SteamPoint hot = pointInRegion(ctx, regionTP(ctx));
    return equationProperty(ctx, Equation::steam, kThetaB, ctx.beta(), hot.chi, q);
}

// The state of the reference isochore at beta: its temperature and property.
struct IsochoreState {
    double theta;
    double q;
};

IsochoreState isochoreState(double beta, Property q) {
    const double theta = denseTheta(kChiIso, beta);
    return {theta, denseEq(theta, kChiIso, q)};
}

// The class up to the reference isochore at beta, with the bounds it passes: the liquid up
// to 340 °C (region 12) or the dense fluid above it (32); region none where q lies above the
// isochore.
PhClass upToIsochore(double beta, double q, PhClass c) {
    c.liquidBound = liquidBound(beta, c.property);
    if (q <= c.liquidBound) {
        c.region = PhRegion::liquid12;
        return c;
    }
    const IsochoreState isochore = isochoreState(beta, c.property);
    c.thetaIsochore = isochore.theta;
    c.isochore = isochore.q;
    if (q <= c.isochore)
        c.region = PhRegion::dense32;
    return c;
}

PhClass inRegion(PhClass c, PhRegion region) {
    c.region = region;
    return c;
}

// Above the saturated vapour: steam (`steam`) up to 550 °C, hot steam above.
PhClass steamOrHot(Context& ctx, double q, PhClass c, PhRegion steam) {
    c.hotBound = hotBound(ctx, c.property);
    return inRegion(c, q <= c.hotBound ? steam : PhRegion::hot4);
}

// Above the saturated liquid of satTheta, with the context at satTheta: wet steam (`wet`) up
// to the saturated vapour of the secant at beta, then steam or hot steam.
PhClass wetOrSteam(Context& ctx, double q, PhClass c, PhRegion wet) {
    c.chiVapour = vapourSecantChi(ctx, ctx.beta());
    c.vapour =
        equationProperty(ctx, Equation::steam, c.satTheta, ctx.beta(), c.chiVapour, c.property);
    if (q <= c.vapour)
        return inRegion(c, wet);
    return steamOrHot(ctx, q, c, PhRegion::steam22);
}

// Up to 340 °C of saturation: liquid up to the saturated liquid of liquidEq.
PhClass classifyBelow340(Context& ctx, double q, PhClass c) {
    const double beta = ctx.beta();
    c.satTheta = thetaSat(beta);
    c.chiLiquid = liquidEq(c.satTheta, beta, Property::volume);
    c.liquid = liquidEq(c.satTheta, beta, c.property);
    if (q <= c.liquid)
        return inRegion(c, PhRegion::liquid11);
    ctx.moveToTemperature(c.satTheta);
    return wetOrSteam(ctx, q, c, PhRegion::wet7);
}

// From the lower bound of the liquid-like region `liquidLike` (dense31 by denseEq, steam21
// by steamEq) on: that region up to its equation's saturated liquid at the saturation
// temperature of beta, then wet steam (`wet`), steam or hot steam. Between 22.1096 and
// 22.1146 MPa thetaSat(beta) lies beyond the last saturation zone; the saturated values are
// then taken at its end, theta_s5. Near the critical point the saturated-liquid secant can
// end on a step with equal residuals at isolated pressures (22.0464 MPa, for one) and return
// a non-finite volume, at which the equation still gives a finite number; the classification
// then has no saturated liquid.
PhClass upToSaturatedLiquid(Context& ctx, double q, PhClass c, PhRegion liquidLike, PhRegion wet) {
    const double beta = ctx.beta();
    c.satTheta = minValue(thetaSat(beta), kThetaS5);
    ctx.moveToTemperature(c.satTheta);
    c.chiLiquid = satLiquidStartChi(ctx);
    c.liquid = std::isfinite(c.chiLiquid)
                   ? equationProperty(ctx, equationOf(liquidLike), c.satTheta, beta, c.chiLiquid,
                                      c.property)
                   : kUndefined;
    if (q <= c.liquid)
        return inRegion(c, liquidLike);
    return wetOrSteam(ctx, q, c, wet);
}

// Up to the bound of region 31: liquid up to 340 °C, then dense fluid up to the saturated
// liquid of denseEq (below 21.39 MPa thetaSat(beta) lies below theta_s5).
PhClass classifyBelowBeta31(Context& ctx, double q, PhClass c) {
    c.liquidBound = liquidBound(ctx.beta(), c.property);
    if (q <= c.liquidBound)
        return inRegion(c, PhRegion::liquid12);
    return upToSaturatedLiquid(ctx, q, c, PhRegion::dense31, PhRegion::wet6);
}

// Up to the lower bound of region 23: liquid, dense fluid up to the isochore, then steamEq's
// liquid-like states up to its saturated liquid.
PhClass classifyBelowBeta23(Context& ctx, double q, PhClass c) {
    c = upToIsochore(ctx.beta(), q, c);
    if (c.region != PhRegion::none)
        return c;
    return upToSaturatedLiquid(ctx, q, c, PhRegion::steam21, PhRegion::wet5);
}

// Above: liquid, dense fluid up to the isochore, then steam up to 550 °C.
PhClass classifySupercritical(Context& ctx, double q, PhClass c) {
    c = upToIsochore(ctx.beta(), q, c);
    if (c.region != PhRegion::none)
        return c;
    return steamOrHot(ctx, q, c, PhRegion::steam23);
}

PhClass classify(Context& ctx, double q, Property property) {
    PhClass c;
    c.property = property;
    const double beta = ctx.beta();
    // A NaN or infinite property, like a negative one, lies outside the formulation.
    if (!(beta >= kBetaT) || beta > kBetaMax || !(q >= 0.0) || q == kInfinity)
        return c;
    if (beta <= kBeta340)
        return classifyBelow340(ctx, q, c);
    if (beta <= kBeta31)
        return classifyBelowBeta31(ctx, q, c);
    if (beta <= kBeta23)
        return classifyBelowBeta23(ctx, q, c);
    return classifySupercritical(ctx, q, c);
}

} // namespace

PhClass classifyPH(Context& ctx, double eta) {
    return classify(ctx, eta, Property::enthalpy);
}

PhClass classifyPS(Context& ctx, double sigma) {
    return classify(ctx, sigma, Property::entropy);
}

PhRegion regionPH(double beta, double eta) {
    Context ctx(kUndefined, beta);
    return classifyPH(ctx, eta).region;
}

PhRegion regionPS(double beta, double sigma) {
    Context ctx(kUndefined, beta);
    return classifyPS(ctx, sigma).region;
}

Equation equationOf(PhRegion region) {
    switch (region) {
    case PhRegion::liquid11:
    case PhRegion::liquid12:
        return Equation::liquid;
    case PhRegion::steam21:
    case PhRegion::steam22:
    case PhRegion::steam23:
        return Equation::steam;
    case PhRegion::dense31:
    case PhRegion::dense32:
        return Equation::dense;
    case PhRegion::hot4:
        return Equation::hotSteam;
    default:
        return Equation::none;
    }
}

Equation liquidEquationOf(PhRegion wet) {
    switch (wet) {
    case PhRegion::wet7:
        return Equation::liquid;
    case PhRegion::wet6:
        return Equation::dense;
    case PhRegion::wet5:
        return Equation::steam;
    default:
        return Equation::none;
    }
}

Phase phaseOf(PhRegion region) {
    if (isWet(region))
        return Phase::wet;
    switch (region) {
    case PhRegion::liquid11:
    case PhRegion::liquid12:
    case PhRegion::steam21:
    case PhRegion::dense31:
    case PhRegion::dense32:
        return Phase::liquid;
    case PhRegion::steam22:
    case PhRegion::steam23:
    case PhRegion::hot4:
        return Phase::vapour;
    default:
        return Phase::none;
    }
}

double denseTheta(double chi, double beta) {
    auto f = [&](double theta) { return denseEq(theta, chi, Property::pressure) - beta; };
    return secant(f, kThetaS6, f(kThetaS6), kThetaB, f(kThetaB), kDenseThetaTolerance,
                  Tolerance::absolute);
}

} // namespace boilerfn
