// The (p, h) and (p, s) classification: from the lowest pressures up, the property q is
// compared with the bounds of the regions at beta in turn (the liquid at the saturation
// temperature or at 340 °C, the reference isochore, the saturated liquid and vapour, the steam
// at 550 °C); q lies in the first region whose upper bound it does not exceed.
#include "steam/ph_classification.hpp"

#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_equations.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

constexpr double kBeta340 = 0.6603924635;      // saturation pressure at 340 °C
constexpr double kDenseThetaTolerance = 0.001; // absolute in theta
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The bounds of the classification at beta, each the property of `mode` of one state.

// The liquid at 340 °C.
double liquidBound(double beta, int mode) {
    return liquidEq(kThetaA, beta, mode);
}

// Steam at 550 °C, its volume found on the start values of `isobar`.
double hotBound(Isobar& isobar, int mode) {
    Isotherm hot(kThetaB);
    const double chi = chiInRegion(hot, isobar, regionTP(hot, isobar.beta()));
    return steamProperty(hot.steam(), chi, mode);
}

// The state of the reference isochore at beta: its temperature and property.
struct IsochoreState {
    double theta;
    double q;
};

IsochoreState isochoreState(double beta, int mode) {
    const double theta = denseTheta(kChiIso, beta);
    return {theta, denseEq(theta, kChiIso, mode)};
}

// The saturated vapour at satTheta and beta, on the isotherm of satTheta.
struct SaturatedVapour {
    double chi;
    double q;
};

SaturatedVapour saturatedVapour(Isotherm& saturated, double beta, int mode) {
    const double chi = vapourSecantChi(saturated, beta);
    return {chi, steamProperty(saturated.steam(), chi, mode)};
}

// The class up to the reference isochore at beta, with the bounds it passes: the liquid up
// to 340 °C (region 12) or the dense fluid above it (32); region none where q lies above the
// isochore.
PhClass upToIsochore(double beta, double q, PhClass c) {
    c.liquidBound = liquidBound(beta, c.mode);
    if (q <= c.liquidBound) {
        c.region = PhRegion::liquid12;
        return c;
    }
    const IsochoreState isochore = isochoreState(beta, c.mode);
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
PhClass steamOrHot(Isobar& isobar, double q, PhClass c, PhRegion steam) {
    c.hotBound = hotBound(isobar, c.mode);
    return inRegion(c, q <= c.hotBound ? steam : PhRegion::hot4);
}

// Above the saturated liquid of satTheta: wet steam (`wet`) up to the saturated vapour, then
// steam or hot steam.
PhClass wetOrSteam(Isobar& isobar, Isotherm& saturated, double q, PhClass c, PhRegion wet) {
    const SaturatedVapour vapour = saturatedVapour(saturated, isobar.beta(), c.mode);
    c.chiVapour = vapour.chi;
    c.vapour = vapour.q;
    if (q <= c.vapour)
        return inRegion(c, wet);
    return steamOrHot(isobar, q, c, PhRegion::steam22);
}

// Up to 340 °C of saturation: liquid up to the saturated liquid of liquidEq.
PhClass classifyBelow340(Isobar& isobar, double q, PhClass c) {
    const double beta = isobar.beta();
    c.satTheta = thetaSat(beta);
    c.chiLiquid = liquidEq(c.satTheta, beta, kModeVolume);
    c.liquid = liquidEq(c.satTheta, beta, c.mode);
    if (q <= c.liquid)
        return inRegion(c, PhRegion::liquid11);
    Isotherm saturated(c.satTheta);
    return wetOrSteam(isobar, saturated, q, c, PhRegion::wet7);
}

// From the lower bound of the liquid-like region `liquidLike` (dense31 by denseEq, steam21
// by steamEq) on: that region up to its equation's saturated liquid at the saturation
// temperature of beta, then wet steam (`wet`), steam or hot steam. Between 22.1096 and
// 22.1146 MPa thetaSat(beta) lies beyond the last saturation zone; the saturated values are
// then taken at its end, theta_s5. Near the critical point the saturated-liquid secant can
// end on a step with equal residuals at isolated pressures (22.0464 MPa, for one) and return
// a non-finite volume, at which the equation still gives a finite number; the classification
// then has no saturated liquid.
PhClass upToSaturatedLiquid(Isobar& isobar, double q, PhClass c, PhRegion liquidLike,
                            PhRegion wet) {
    const double beta = isobar.beta();
    c.satTheta = minValue(thetaSat(beta), kThetaS5);
    Isotherm saturated(c.satTheta);
    c.chiLiquid = satLiquidChi(saturated, beta);
    isobar.keepSatLiquid(c.chiLiquid);
    if (!std::isfinite(c.chiLiquid))
        c.liquid = kUndefined;
    else if (liquidLike == PhRegion::dense31)
        c.liquid = denseProperty(saturated.dense(), c.chiLiquid, c.mode);
    else
        c.liquid = steamProperty(saturated.steam(), c.chiLiquid, c.mode);
    if (q <= c.liquid)
        return inRegion(c, liquidLike);
    return wetOrSteam(isobar, saturated, q, c, wet);
}

// Up to the bound of region 31: liquid up to 340 °C, then dense fluid up to the saturated
// liquid of denseEq (below 21.39 MPa thetaSat(beta) lies below theta_s5).
PhClass classifyBelowBeta31(Isobar& isobar, double q, PhClass c) {
    c.liquidBound = liquidBound(isobar.beta(), c.mode);
    if (q <= c.liquidBound)
        return inRegion(c, PhRegion::liquid12);
    return upToSaturatedLiquid(isobar, q, c, PhRegion::dense31, PhRegion::wet6);
}

// Up to the lower bound of region 23: liquid, dense fluid up to the isochore, then steamEq's
// liquid-like states up to its saturated liquid.
PhClass classifyBelowBeta23(Isobar& isobar, double q, PhClass c) {
    c = upToIsochore(isobar.beta(), q, c);
    if (c.region != PhRegion::none)
        return c;
    return upToSaturatedLiquid(isobar, q, c, PhRegion::steam21, PhRegion::wet5);
}

// Above: liquid, dense fluid up to the isochore, then steam up to 550 °C.
PhClass classifySupercritical(Isobar& isobar, double q, PhClass c) {
    const double beta = isobar.beta();
    c = upToIsochore(beta, q, c);
    if (c.region != PhRegion::none)
        return c;
    return steamOrHot(isobar, q, c, PhRegion::steam23);
}

PhClass classify(Isobar& isobar, double q, int mode) {
    PhClass c;
    c.mode = mode;
    const double beta = isobar.beta();
    // A NaN or infinite property, like a negative one, lies outside the formulation.
    if (!(beta >= kBetaT) || beta > kBetaMax || !(q >= 0.0) || q == kInfinity)
        return c;
    if (beta <= kBeta340)
        return classifyBelow340(isobar, q, c);
    if (beta <= kBeta31)
        return classifyBelowBeta31(isobar, q, c);
    if (beta <= kBeta23)
        return classifyBelowBeta23(isobar, q, c);
    return classifySupercritical(isobar, q, c);
}

} // namespace

PhClass classifyPH(Isobar& isobar, double eta) {
    return classify(isobar, eta, kModeEnthalpy);
}

PhClass classifyPS(Isobar& isobar, double sigma) {
    return classify(isobar, sigma, kModeEntropy);
}

PhRegion regionPH(double beta, double eta) {
    Isobar isobar(beta);
    return classifyPH(isobar, eta).region;
}

PhRegion regionPS(double beta, double sigma) {
    Isobar isobar(beta);
    return classifyPS(isobar, sigma).region;
}

double regionProperty(Isotherm& isotherm, Isobar& isobar, PhRegion region, int mode) {
    if (isLiquid(region))
        return liquidEq(isotherm.theta(), isobar.beta(), mode);
    switch (region) {
    case PhRegion::steam21:
    case PhRegion::steam22:
    case PhRegion::steam23:
        return steamProperty(isotherm.steam(), chiTP(isotherm, isobar), mode);
    case PhRegion::dense31:
    case PhRegion::dense32:
        return denseProperty(isotherm.dense(), chiTP(isotherm, isobar), mode);
    case PhRegion::hot4:
        return hotProperty(isotherm.hot(), chiTP(isotherm, isobar), mode);
    default:
        return kUndefined;
    }
}

double denseTheta(double chi, double beta) {
    auto f = [&](double theta) { return denseEq(theta, chi, kModePressure) - beta; };
    return secant(f, kThetaS6, f(kThetaS6), kThetaB, f(kThetaB), kDenseThetaTolerance,
                  Tolerance::absolute);
}

} // namespace boilerfn
