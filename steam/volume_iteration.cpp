// The volume iteration of the chi-based equations: the reduced volume of a state (theta,
// beta) of a region, from the start points of the region, a bisection where the region has
// one and the secant, with the root of the physical branch of the isotherm where the secant
// ends off it.
#include "steam/volume_iteration.hpp"

#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// Steps of the search for the physical root where the secant misses it.
constexpr double kRootSearchStep = 1.01;
constexpr int kRootSearchStride = 8;        // steps probed ahead at most
constexpr double kRootBracketWidth = 1e-12; // relative

// The root of the branch by a bracketed search: from its start, step by 1 % towards the
// root (after moving back where the start lies on the wrong side) until the residual
// changes sign, then a safeguarded root within that step. NaN when the branch has no root
// before its limit.
// The steps are x, x * towards, (x * towards) * towards, ..., each formed from the one
// before. The residual is probed a stride of up to kRootSearchStride of them ahead, the stride
// doubling from one while its sign holds; where it has changed, the first step with the
// changed sign is found by halving the stride (marchUntil). Along the branch the residual
// changes sign once between the start and the root, so that is the step at which a search
// one step at a time would stop too.
template <class Residual> double branchRoot(const Residual& f, const VolumeBranch& branch) {
    // Liquid side: positive residual below the root; vapour side: negative above it.
    const double towards = branch.liquid ? kRootSearchStep : 1.0 / kRootSearchStep;
    const double sign = branch.liquid ? 1.0 : -1.0;
    auto onStartSide = [sign](double r) { return sign * r > 0.0; };
    auto offStartSide = [sign](double r) { return !(sign * r > 0.0); };
    auto forward = [towards](double x) { return x * towards; };
    auto back = [towards](double x) { return x / towards; };
    auto beyondLimit = [&branch](double x) {
        return branch.liquid ? x > branch.limit : x < branch.limit;
    };
    auto nowhere = [](double) { return false; };
    double x = branch.start;
    double fx = f(x);
    int steps = 0;
    if (!onStartSide(fx)) {
        const MarchEnd moved = marchUntil(f, x, fx, back, offStartSide, nowhere, kIterationCap, 1);
        if (!moved.found)
            return kUndefined;
        x = moved.at;
        fx = moved.fAt;
        steps = moved.steps;
    }
    const MarchEnd end = marchUntil(f, x, fx, forward, onStartSide, beyondLimit,
                                    kIterationCap - steps, kRootSearchStride);
    if (!end.found)
        return kUndefined;
    return bracketedRoot(f, end.before, end.fBefore, end.at, end.fAt,
                         kRootBracketWidth * end.before);
}

// The starts of the volume iteration from the slots of the context's pressure.
struct ContextStarts {
    Context& ctx;
    double liquidBound() { return liquidBoundChi(ctx); }
    double satLiquidStart() { return satLiquidStartChi(ctx); }
};

// Volume of a state of a chi-based region from its pressure residual f along the isotherm:
// the secant of the region's iteration, and where it ends off the physical branch the
// branch's root.
template <class Residual> double solveVolume(Context& ctx, TpRegion region, const Residual& f) {
    ContextStarts starts{ctx};
    const SecantEnd end = volumeSecant(region, ctx.theta(), ctx.beta(), starts, f);
    const VolumeBranch branch = volumeBranch(region, ctx.theta(), ctx.beta(), starts);
    if (onBranch(end, branch))
        return end.x;
    return branchRoot(f, branch);
}

} // namespace

double chiTP(double theta, double beta) {
    Context ctx(theta, beta);
    return chiInRegion(ctx, regionTP(ctx));
}

double chiInRegion(Context& ctx, TpRegion region) {
    const double theta = ctx.theta();
    const double beta = ctx.beta();
    switch (region) {
    case TpRegion::liquid1:
        return liquidEq(theta, beta, Property::volume);
    case TpRegion::steam21:
    case TpRegion::steam22:
    case TpRegion::steam23: {
        // The iterations of regions 21 and 23 start on the isochore, whose pressure the
        // classification has taken.
        const SteamIsotherm& steam = ctx.steam();
        return solveVolume(ctx, region, [&ctx, &steam, beta](double chi) {
            return (chi == kChiIso ? ctx.isochorePressure() : steamPressure(steam, chi)) - beta;
        });
    }
    case TpRegion::dense31:
    case TpRegion::dense32: {
        const DenseIsotherm& dense = ctx.dense();
        return solveVolume(ctx, region,
                           [&dense, beta](double chi) { return densePressure(dense, chi) - beta; });
    }
    case TpRegion::hot4: {
        const HotIsotherm& hot = ctx.hot();
        return solveVolume(ctx, region,
                           [&hot, beta](double chi) { return hotPressure(hot, chi) - beta; });
    }
    default:
        return kUndefined;
    }
}

// Above 22.1096 MPa the saturation temperature of beta lies beyond zone 5; the saturated
// liquid is then taken at the highest saturation temperature handled. Below that (region 31
// lies below 21.39 MPa) the minimum is thetaSat(beta) itself. The search runs on the
// context's isotherm where the context is at that temperature (the classification's), on one
// of its own otherwise (the volume iterations').
double satLiquidStartChi(Context& ctx) {
    if (!ctx.satLiquidStart) {
        const double theta = minValue(thetaSat(ctx.beta()), kThetaS5);
        ctx.satLiquidStart =
            theta == ctx.theta() ? findSatLiquid(ctx, ctx.beta()) : satLiquidChi(theta, ctx.beta());
    }
    return *ctx.satLiquidStart;
}

double liquidBoundChi(Context& ctx) {
    if (!ctx.liquidBound)
        ctx.liquidBound = liquidEq(kThetaA, ctx.beta(), Property::volume);
    return *ctx.liquidBound;
}

namespace {

KeptStates::State& keptState(Context& ctx) {
    if (KeptStates::State* state = ctx.kept.find(ctx.theta()))
        return *state;
    return ctx.kept.keep(ctx.theta(), regionTP(ctx));
}

} // namespace

TpRegion keptRegion(Context& ctx) {
    return keptState(ctx).region;
}

double keptChi(Context& ctx) {
    KeptStates::State& state = keptState(ctx);
    if (!state.chi)
        state.chi = chiInRegion(ctx, state.region);
    return *state.chi;
}

} // namespace boilerfn
