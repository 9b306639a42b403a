// The reduced volume chi of a state (theta, beta) of water and steam: liquidEq's volume in
// region 1, the root of the pressure of the region's chi-based equation otherwise.
#pragma once

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Reduced volume chi of the state (theta, beta); NaN outside the formulation.
double chiTP(double theta, double beta);

// chiTP(ctx.theta(), ctx.beta()) for a caller that already holds
// region = regionTP(ctx.theta(), ctx.beta()), on the terms and start values of the context.
double chiInRegion(Context& ctx, TpRegion region);

// The volume starts of the context's pressure, kept in its slots: the saturated liquid at the
// saturation temperature of beta (theta_s5 above 22.1096 MPa) and beta, a start of regions 21
// and 31 and the bound of those regions in the (p, h) and (p, s) classification; the liquid
// at 340 °C, liquidEq(theta_a, beta, volume), a start of regions 31 and 32 and the end of
// their branch.
double satLiquidStartChi(Context& ctx);
double liquidBoundChi(Context& ctx);

// The region regionTP and the volume chiInRegion of (ctx.theta(), ctx.beta()), kept for the
// last temperatures on the isobar: the temperature solver's trial temperatures, the test of
// the side they lie on, the state at its solution and the viscosity of that state share them.
TpRegion keptRegion(Context& ctx);
double keptChi(Context& ctx);

// The point of (ctx.theta(), ctx.beta()) in that region: its equation and (for a chi-based
// one) its volume.
inline SteamPoint pointInRegion(Context& ctx, TpRegion region) {
    const Equation equation = equationOf(region);
    const double chi = equation == Equation::liquid ? kUndefined : chiInRegion(ctx, region);
    return pointOf(equation, ctx.theta(), ctx.beta(), chi);
}

// ---- The iteration over the lane type T, for states of one region (in every lane) -----------
// Starts gives the volume starts of the states' pressures: T liquidBound() and
// T satLiquidStart(), as liquidBoundChi and satLiquidStartChi.

inline namespace BOILERFN_LANE_NAMESPACE {

// Start points of chiTP for region 4.
inline constexpr double kHotStart = 1.3706625;
inline constexpr double kHotStartSpan = 0.5; // divided by beta
// Width of the bracket above the isochore that a region-32 start falls back to.
inline constexpr double kIsochoreBracket = 0.01;
// Smallest volume of the falling branch of the hot-steam isotherms: their pressure peaks at
// chi = 0.56 to 0.59 (above 129 MPa) and falls on both sides.
inline constexpr double kHotBranchLowest = 0.6;
// Where the secant on a hot-steam isotherm is lost. Of 2.6 million runs that it ends on the
// branch (every region-4 state of the user functions' range, and the trial states of the
// inverse solvers), none went more than 1 step without a new smallest residual while its
// residuals had one sign, nor more than 11 steps at all, and none took more than 18 steps;
// a lost run creeps on one side of the root until its cap.
inline constexpr SecantStall kHotSecantStall{6, 24};
// Relative tolerance of the volume iteration.
inline constexpr double kVolumeTolerance = 1e-05;

// Start points a, b of the volume iteration of a region, their residuals and the
// relative width to which a bisection narrows them first (0: no bisection).
template <class T> struct VolumeStartOf {
    T a;
    T fa;
    T b;
    T fb;
    double width;
};

template <class T, class Starts, class Residual>
VolumeStartOf<T> volumeStart(TpRegion region, T theta, T beta, Starts& starts, const Residual& f) {
    using Mask = MaskOf<T>;
    VolumeStartOf<T> s{0.0, 0.0, 0.0, 0.0, 0.0};
    switch (region) {
    case TpRegion::steam21:
        s.a = kChiIso;
        s.b = starts.satLiquidStart();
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
        s.a = starts.liquidBound();
        s.b = starts.satLiquidStart();
        s.width = 0.0001;
        break;
    case TpRegion::dense32: {
        s.a = starts.liquidBound();
        s.b = kChiIso;
        s.width = 0.001;
        s.fa = f(s.a);
        s.fb = f(s.b);
        // Halve towards a until the residual is no longer positive. Just below 371.35 °C the
        // root can lie above the isochore; once a halving no longer moves b, the start
        // brackets the root just above the isochore instead.
        int step = 0;
        for (Mask halving = s.fb > 0.0; any(halving);) {
            const T halved = (s.a + s.b) * 0.5;
            const Mask stuck = halving & ((halved == s.b) | (step == kIterationCap));
            if (any(stuck)) {
                const T a = kChiIso;
                const T b = kChiIso + kIsochoreBracket;
                s.a = select(stuck, a, s.a);
                s.b = select(stuck, b, s.b);
                s.fa = select(stuck, f(a), s.fa);
                s.fb = select(stuck, f(b), s.fb);
                halving = halving & !stuck;
                if (!any(halving))
                    break;
            }
            s.b = select(halving, halved, s.b);
            s.fb = select(halving, f(s.b), s.fb);
            halving = halving & (s.fb > 0.0);
            ++step;
        }
        return s;
    }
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
template <class T> struct VolumeBranchOf {
    bool liquid;
    T start;
    T limit;
};

using VolumeBranch = VolumeBranchOf<double>;

template <class T, class Starts>
VolumeBranchOf<T> volumeBranch(TpRegion region, T theta, T beta, Starts& starts) {
    switch (region) {
    case TpRegion::steam21:
        return {true, kChiIso, kSatLiquidHighest};
    case TpRegion::dense31:
    case TpRegion::dense32:
        return {true, starts.liquidBound(), kChiIso + kIsochoreBracket};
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
template <class T> MaskOf<T> onBranch(const SecantEndOf<T>& end, const VolumeBranchOf<T>& branch) {
    const MaskOf<T> withinLimit = branch.liquid ? end.x <= branch.limit : end.x >= branch.limit;
    const T slope = (end.fx - end.fPrevious) / (end.x - end.previous);
    return withinLimit & (end.x > 0.0) & isFinite(end.fx) &
           ((end.fx == 0.0) |
            ((slope < 0.0) & (absValue(end.fx / slope) <= kVolumeTolerance * end.x)));
}

// The iteration of the volume of a state of a chi-based region from its pressure residual f
// along the isotherm: the start points of the region, a bisection where the region has one
// and the secant, to the secant's end.
template <class T, class Starts, class Residual>
SecantEndOf<T> volumeSecant(TpRegion region, T theta, T beta, Starts& starts, const Residual& f) {
    const VolumeStartOf<T> s = volumeStart(region, theta, beta, starts, f);
    BracketOf<T> b{s.a, s.fa, s.b, s.fb};
    if (s.width > 0.0)
        bisectToWidth(f, b, s.width, Tolerance::relative, BisectionSide::lo);
    const SecantStall stall = region == TpRegion::hot4 ? kHotSecantStall : SecantStall{};
    return secantEnd(f, b.lo, b.fLo, b.hi, b.fHi, kVolumeTolerance, Tolerance::relative, 0.0,
                     stall);
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
