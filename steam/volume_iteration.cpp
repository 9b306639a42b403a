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

// Start points of chiTP for region 4.
constexpr double kHotStart = 1.3706625;
constexpr double kHotStartSpan = 0.5; // divided by beta
// Width of the bracket above the isochore that a region-32 start falls back to.
constexpr double kIsochoreBracket = 0.01;
// Smallest volume of the falling branch of the hot-steam isotherms: their pressure peaks at
// chi = 0.56 to 0.59 (above 129 MPa) and falls on both sides.
constexpr double kHotBranchLowest = 0.6;
// Where the secant on a hot-steam isotherm is lost. Of 2.6 million runs that it ends on the
// branch (every region-4 state of the user functions' range, and the trial states of the
// inverse solvers), none went more than 1 step without a new smallest residual while its
// residuals had one sign, nor more than 11 steps at all, and none took more than 18 steps;
// a lost run creeps on one side of the root until its cap.
constexpr SecantStall kHotSecantStall{6, 24};
// Steps of the search for the physical root where the secant misses it.
constexpr double kRootSearchStep = 1.01;
constexpr int kRootSearchStride = 8;        // steps probed ahead at most
constexpr double kRootBracketWidth = 1e-12; // relative

// Relative tolerance of the volume iteration.
constexpr double kVolumeTolerance = 1e-05;

// Start points a, b of the volume iteration of a region, their residuals and the
// relative width to which a bisection narrows them first (0: no bisection).
struct VolumeStart {
    double a;
    double fa;
    double b;
    double fb;
    double width;
};

template <class Residual>
VolumeStart volumeStart(Context& ctx, TpRegion region, const Residual& f) {
    const double theta = ctx.theta();
    const double beta = ctx.beta();
    VolumeStart s{};
    switch (region) {
    case TpRegion::steam21:
        s.a = kChiIso;
        s.b = satLiquidStartChi(ctx);
        s.width = 0.0001;
        break;
    case TpRegion::steam22:
        s.a = vapourGuessChi(beta, theta);
        s.b = s.a + 0.1;
        s.width = 0.1;
        break;
    case TpRegion::steam23:
        s.a = kChiIso;
        s.b = 1.0 / (beta * beta) + kChiIso;
        break;
    case TpRegion::dense31:
        s.a = liquidBoundChi(ctx);
        s.b = satLiquidStartChi(ctx);
        s.width = 0.0001;
        break;
    case TpRegion::dense32:
        s.a = liquidBoundChi(ctx);
        s.b = kChiIso;
        s.width = 0.001;
        s.fa = f(s.a);
        s.fb = f(s.b);
        // Halve towards a until the residual is no longer positive. Just below 371.35 °C the
        // root can lie above the isochore; once a halving no longer moves b, the start
        // brackets the root just above the isochore instead.
        for (int step = 0; s.fb > 0.0; ++step) {
            const double halved = (s.a + s.b) * 0.5;
            if (halved == s.b || step == kIterationCap) {
                s.a = kChiIso;
                s.b = kChiIso + kIsochoreBracket;
                s.fa = f(s.a);
                s.fb = f(s.b);
                break;
            }
            s.b = halved;
            s.fb = f(s.b);
        }
        return s;
    default: // TpRegion::hot4
        s.a = kHotStart;
        s.b = kHotStartSpan / beta + kHotStart;
        break;
    }
    s.fa = f(s.a);
    s.fb = f(s.b);
    return s;
}

// Physical branch of a region's isotherm: the liquid-like regions take the smallest root of
// their equation above `start`, not above `limit`; the vapour-like ones the largest root
// below `start`, not below `limit`. The pressure falls with chi along either branch.
struct VolumeBranch {
    bool liquid;
    double start;
    double limit;
};

VolumeBranch volumeBranch(Context& ctx, TpRegion region) {
    const double theta = ctx.theta();
    const double beta = ctx.beta();
    switch (region) {
    case TpRegion::steam21:
        return {true, kChiIso, kSatLiquidHighest};
    case TpRegion::dense31:
    case TpRegion::dense32:
        return {true, liquidBoundChi(ctx), kChiIso + kIsochoreBracket};
    case TpRegion::hot4:
        return {false, kGasFactor * theta / beta,
                kHotBranchLowest}; // steam lies below K theta / beta
    default:                       // TpRegion::steam22, TpRegion::steam23
        return {false, kGasFactor * theta / beta, kChiIso};
    }
}

// Whether a secant run ended on a root of the branch: within its limit, on a falling part of
// the isotherm and within the iteration's tolerance of the root (the step that a further
// secant step would take). The two end points of the run give the slope.
bool onBranch(const SecantEnd& end, const VolumeBranch& branch) {
    const bool withinLimit = branch.liquid ? end.x <= branch.limit : end.x >= branch.limit;
    if (!withinLimit || !(end.x > 0.0) || !std::isfinite(end.fx))
        return false;
    if (end.fx == 0.0)
        return true;
    const double slope = (end.fx - end.fPrevious) / (end.x - end.previous);
    return slope < 0.0 && absValue(end.fx / slope) <= kVolumeTolerance * end.x;
}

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

// Volume of a state of a chi-based region from its pressure residual f along the isotherm:
// the start points of the region, a bisection where the region has one and the secant; a result
// off the physical branch is replaced by the branch's root.
template <class Residual> double solveVolume(Context& ctx, TpRegion region, const Residual& f) {
    const VolumeStart s = volumeStart(ctx, region, f);
    Bracket b{s.a, s.fa, s.b, s.fb};
    if (s.width > 0.0)
        bisectToWidth(f, b, s.width, Tolerance::relative, BisectionSide::lo);
    const SecantStall stall = region == TpRegion::hot4 ? kHotSecantStall : SecantStall{};
    const SecantEnd end =
        secantEnd(f, b.lo, b.fLo, b.hi, b.fHi, kVolumeTolerance, Tolerance::relative, 0.0, stall);
    const VolumeBranch branch = volumeBranch(ctx, region);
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
