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

// The volume that the equation of a single-phase region takes at (theta, beta): the (t, p)
// volume for the chi-based equations, none for the liquid's, which takes beta.
double chiAt(Context& ctx, Equation equation, double theta) {
    if (equation == Equation::liquid || equation == Equation::none)
        return kUndefined;
    ctx.moveToTemperature(theta);
    return keptChi(ctx);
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

// The trial states of the solver on the context: the residual of the region's equation and
// the side of the divide of the (t, p) state at a trial temperature, both kept there.
struct ContextTrials {
    Context& ctx;
    const PhClass& c;
    double q;
    Equation equation = equationOf(c.region);

    double residual(double theta) {
        return equationProperty(ctx, equation, theta, ctx.beta(), chiAt(ctx, equation, theta),
                                c.property) -
               q;
    }
    bool acrossTheDivide(double theta) { return isAcrossTheDivide(c.region, ctx, theta); }
};

// The bracketed search on the bisected interval, on the regional residual. The liquid's
// property at theta_t, only taken as 0 by the start interval, is evaluated for it.
double bracketedTheta(const Bracket& bisected, const Bracket& start, ContextTrials& trials) {
    auto regional = [&](double theta) {
        return trials.acrossTheDivide(theta) ? nearerEnd(start, theta) : trials.residual(theta);
    };
    auto at = [&](double theta, double f) {
        return trials.acrossTheDivide(theta) ? nearerEnd(start, theta) : f;
    };
    const double fLo =
        bisected.lo == kThetaT ? trials.residual(bisected.lo) : at(bisected.lo, bisected.fLo);
    return bracketedRoot(regional, bisected.lo, fLo, bisected.hi, at(bisected.hi, bisected.fHi),
                         kThetaTolerance);
}

} // namespace

double solveTheta(Context& ctx, double q, const PhClass& c) {
    if (isWet(c.region))
        return c.satTheta;
    if (c.region == PhRegion::none)
        return kUndefined;
    ContextTrials trials{ctx, c, q};
    const SolverRun<double> run = solveOnePhase(c, q, trials);
    if (run.onRoot)
        return run.theta;
    return bracketedTheta(run.bisected, run.start, trials);
}

SteamPoint pointAt(Context& ctx, const PhClass& c, double theta) {
    const Equation equation = equationOf(c.region);
    if (equation == Equation::none)
        return kNoPoint;
    return pointOf(equation, theta, ctx.beta(), chiAt(ctx, equation, theta));
}

PhSolution classOfSolvedIn(double beta, double q, Property property, PhRegion solvedIn) {
    Context ctx(kUndefined, beta);
    const PhClass c = property == Property::enthalpy ? classifyPH(ctx, q) : classifyPS(ctx, q);
    return {c, c.region == solvedIn ? solveTheta(ctx, q, c) : kUndefined};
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
