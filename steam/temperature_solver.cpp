// The temperature solver of the (p, h) and (p, s) states: from the start interval that the
// classification's bounds give, a bisection to a width of 0.1, the secant to 0.001 and, where
// the secant's end is no root of the region's own equation, a bracketed search on the
// bisected interval to the same tolerance.
#include "steam/temperature_solver.hpp"

#include <limits>

#include "numeric/numeric.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn {
namespace {

constexpr double kBisectionWidth = 0.1; // absolute in theta
constexpr double kThetaTolerance = 0.001;

// Relative rounding that the property of a state at 800 °C picks up on its way from a forward
// routine to the solver (J to kJ and back, the reduced scale): at most two ulps above the
// value at theta_max computed here on the grid of pressures tested, four admitted.
constexpr double kForwardRounding = 4.0 * std::numeric_limits<double>::epsilon();

// The volume that the equation of a single-phase region takes at (theta, beta): the (t, p)
// volume for the chi-based equations, none for the liquid's, which takes beta.
double chiAt(Context& ctx, Equation equation, double theta) {
    if (equation == Equation::liquid || equation == Equation::none)
        return kUndefined;
    ctx.moveToTemperature(theta);
    return keptChi(ctx);
}

// The property of the region's equation at (theta, beta) minus q; it increases with theta.
struct PropertyResidual {
    Context& ctx;
    const PhClass& c;
    double q;
    Equation equation = equationOf(c.region);

    double operator()(double theta) const {
        return equationProperty(ctx, equation, theta, ctx.beta(), chiAt(ctx, equation, theta),
                                c.property) -
               q;
    }
};

// The start interval of a single-phase region, from the bounds of its classification. For
// the liquid regions the property of the liquid at theta_t is taken as 0.
Bracket startInterval(const PhClass& c, double q, const PropertyResidual& r) {
    switch (c.region) {
    case PhRegion::liquid11:
        return {kThetaT, -q, c.satTheta, c.liquid - q};
    case PhRegion::liquid12:
        return {kThetaT, -q, kThetaA, c.liquidBound - q};
    case PhRegion::dense31:
        return {kThetaA, c.liquidBound - q, c.satTheta, c.liquid - q};
    case PhRegion::dense32:
        return {kThetaA, c.liquidBound - q, c.thetaIsochore, c.isochore - q};
    case PhRegion::steam21:
        return {c.thetaIsochore, c.isochore - q, c.satTheta, c.liquid - q};
    case PhRegion::steam22:
        return {c.satTheta, c.vapour - q, kThetaB, c.hotBound - q};
    case PhRegion::steam23:
        return {c.thetaIsochore, c.isochore - q, kThetaB, c.hotBound - q};
    default: // PhRegion::hot4
        return {kThetaB, c.hotBound - q, kThetaMax, r(kThetaMax)};
    }
}

// Whether regionTP, and so chiTP, puts (theta, beta) on the other side of the saturation
// line or the isochore than the region of the classification: a liquid-like region (21, 31,
// 32) with a steam volume (22, 23), or a steam region (22, 23) with a liquid-like volume (1,
// 21, 31, 32). The liquid regions take no volume; above 550 °C there is no such divide.
bool isAcrossTheDivide(PhRegion region, Context& ctx, double theta) {
    const bool liquidLike =
        region == PhRegion::steam21 || region == PhRegion::dense31 || region == PhRegion::dense32;
    const bool steamLike = region == PhRegion::steam22 || region == PhRegion::steam23;
    if (!liquidLike && !steamLike)
        return false;
    ctx.moveToTemperature(theta);
    const TpRegion tp = keptRegion(ctx);
    const bool tpSteamLike = tp == TpRegion::steam22 || tp == TpRegion::steam23;
    const bool tpLiquidLike = tp == TpRegion::liquid1 || tp == TpRegion::steam21 ||
                              tp == TpRegion::dense31 || tp == TpRegion::dense32;
    return liquidLike ? tpSteamLike : tpLiquidLike;
}

// The residual of the region's own equation. Next to the saturated and isochore ends of the
// start interval the fits of the saturation line and the isochore disagree with the
// classification, chiTP takes the volume of the other side, and the residual jumps and can
// change sign without a root; there it is taken as the residual at the nearer end of the
// start interval (the classification's own value).
struct RegionalResidual {
    const PropertyResidual& r;
    Bracket start;

    double nearerEnd(double theta) const {
        return absValue(theta - start.lo) < absValue(theta - start.hi) ? start.fLo : start.fHi;
    }
    // The residual at theta, where f = r(theta) is known.
    double at(double theta, double f) const {
        return isAcrossTheDivide(r.c.region, r.ctx, theta) ? nearerEnd(theta) : f;
    }
    // The classification of theta and the residual there share the context at theta.
    double operator()(double theta) const {
        return isAcrossTheDivide(r.c.region, r.ctx, theta) ? nearerEnd(theta) : r(theta);
    }
};

// Whether the secant's end is the temperature: within the start interval, and the regional
// residual changes sign within kThetaTolerance of it. A liquid interval starting at theta_t
// admits results up to kThetaTolerance below it, for the states at 0.01 °C, whose reduced
// temperature rounds below theta_t.
bool endsOnRoot(const SecantEnd& end, const RegionalResidual& regional) {
    const Bracket& start = regional.start;
    const double lowest = start.lo == kThetaT ? start.lo - kThetaTolerance : start.lo;
    if (!(end.x >= lowest && end.x <= start.hi))
        return false;
    const double fx = regional.at(end.x, end.fx);
    const double fPrevious = regional.at(end.previous, end.fPrevious);
    if (fx == 0.0 || (fx * fPrevious < 0.0 && absValue(end.x - end.previous) <= kThetaTolerance))
        return true;
    // The residual increases with theta: its root lies below x where it is positive.
    const double towardsRoot = fx > 0.0 ? end.x - kThetaTolerance : end.x + kThetaTolerance;
    return regional(towardsRoot) * fx <= 0.0;
}

// The bracketed search on the bisected interval. The liquid's property at theta_t, only
// taken as 0 by the start interval, is evaluated for it.
double bracketedTheta(const Bracket& bisected, const RegionalResidual& regional) {
    const double fLo =
        bisected.lo == kThetaT ? regional.r(bisected.lo) : regional.at(bisected.lo, bisected.fLo);
    return bracketedRoot(regional, bisected.lo, fLo, bisected.hi,
                         regional.at(bisected.hi, bisected.fHi), kThetaTolerance);
}

} // namespace

double solveTheta(Context& ctx, double q, const PhClass& c) {
    if (isWet(c.region))
        return c.satTheta;
    if (c.region == PhRegion::none)
        return kUndefined;
    const PropertyResidual r{ctx, c, q};
    const Bracket start = startInterval(c, q, r);
    // A property above the value at theta_max by no more than the rounding of the forward
    // routines is the state at 800 °C (the difference -start.fHi is exact there).
    if (c.region == PhRegion::hot4 && start.fHi < 0.0 && -start.fHi <= kForwardRounding * q)
        return kThetaMax;
    Bracket bisected = start;
    bisectToWidth(r, bisected, kBisectionWidth, Tolerance::absolute, BisectionSide::lo);
    const SecantEnd end = secantEnd(r, bisected.lo, bisected.fLo, bisected.hi, bisected.fHi,
                                    kThetaTolerance, Tolerance::absolute);
    const RegionalResidual regional{r, start};
    if (endsOnRoot(end, regional))
        return end.x;
    return bracketedTheta(bisected, regional);
}

SteamPoint pointAt(Context& ctx, const PhClass& c, double theta) {
    const Equation equation = equationOf(c.region);
    if (equation == Equation::none)
        return kNoPoint;
    return pointOf(equation, theta, ctx.beta(), chiAt(ctx, equation, theta));
}

double thetaPH(double beta, double eta) {
    Context ctx(kUndefined, beta);
    return solveTheta(ctx, eta, classifyPH(ctx, eta));
}

double thetaPS(double beta, double sigma) {
    Context ctx(kUndefined, beta);
    return solveTheta(ctx, sigma, classifyPS(ctx, sigma));
}

} // namespace boilerfn
