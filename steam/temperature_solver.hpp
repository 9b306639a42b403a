// The temperature of a (p, h) or (p, s) state from its classification: the reduced
// temperature at which the equation of its region has the given property at the given
// pressure.
#pragma once

#include <limits>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_bounds.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Reduced temperature of (ctx.beta(), q) in the class c of (beta, q) (q of c.property): the
// saturation temperature c.satTheta for a wet state, kUndefined outside the formulation,
// and otherwise a temperature within 0.001 of a root of the region's equation. The trial
// states are kept in the context.
double solveTheta(Context& ctx, double q, const PhClass& c);

// The point of the single-phase class c at the reduced temperature theta and ctx.beta(): the
// equation of its region with, for a chi-based one, the (t, p) volume (chiTP, kept in the
// context where the solver met theta).
SteamPoint pointAt(Context& ctx, const PhClass& c, double theta);

// The class of (beta, q) for q of the property (enthalpy or entropy) and, where its region
// is `solvedIn`, the reduced temperature solveTheta gives it on the same context (kUndefined
// in the other regions): the batch forms take the states of a region this way where their
// lanes solve no faster than one state at a time.
struct PhSolution {
    PhClass c;
    double theta;
};
PhSolution classOfSolvedIn(double beta, double q, Property property, PhRegion solvedIn);

// Classification and solution in one: the reduced temperature of (beta, eta) or
// (beta, sigma).
double thetaPH(double beta, double eta);
double thetaPS(double beta, double sigma);

// ---- The solver over the lane type T, for states of one single-phase region ----------------
// Trials gives, at a trial temperature theta of each lane, T residual(theta), the property of
// the region's equation at (theta, beta) minus q (it increases with theta), and
// MaskOf<T> acrossTheDivide(theta), whether regionTP, and so chiTP, puts (theta, beta) on the
// other side of the saturation line or the isochore than the region of the classification
// (a liquid-like region 21, 31, 32 with a steam volume, a steam region 22, 23 with a
// liquid-like one).

inline namespace BOILERFN_LANE_NAMESPACE {

inline constexpr double kBisectionWidth = 0.1; // absolute in theta
inline constexpr double kThetaTolerance = 0.001;

// Relative rounding that the property of a state at 800 °C picks up on its way from a forward
// routine to the solver (J to kJ and back, the reduced scale): at most two ulps above the
// value at theta_max computed here on the grid of pressures tested, four admitted.
inline constexpr double kForwardRounding = 4.0 * std::numeric_limits<double>::epsilon();

// The start interval of a single-phase region, from the bounds of its classification. For
// the liquid regions the property of the liquid at theta_t is taken as 0.
template <class T, class Trials>
BracketOf<T> startInterval(const PhClassOf<T>& c, T q, Trials& trials) {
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
        return {kThetaB, c.hotBound - q, kThetaMax, trials.residual(T(kThetaMax))};
    }
}

// The regional residual: next to the saturated and isochore ends of the start interval the
// fits of the saturation line and the isochore disagree with the classification, chiTP takes
// the volume of the other side, and the residual jumps and can change sign without a root;
// across the divide it is taken as the residual at the nearer end of the start interval (the
// classification's own value).
template <class T> T nearerEnd(const BracketOf<T>& start, T theta) {
    return select(absValue(theta - start.lo) < absValue(theta - start.hi), start.fLo, start.fHi);
}

// Whether the secant's end is the temperature: within the start interval, and the regional
// residual changes sign within kThetaTolerance of it. A liquid interval starting at theta_t
// admits results up to kThetaTolerance below it, for the states at 0.01 °C, whose reduced
// temperature rounds below theta_t.
template <class T, class Trials>
MaskOf<T> endsOnRoot(const SecantEndOf<T>& end, const BracketOf<T>& start, Trials& trials) {
    using Mask = MaskOf<T>;
    const T lowest = select(start.lo == kThetaT, start.lo - kThetaTolerance, start.lo);
    const Mask within = (end.x >= lowest) & (end.x <= start.hi);
    if (!any(within))
        return within;
    const T fx = select(trials.acrossTheDivide(end.x), nearerEnd(start, end.x), end.fx);
    const T fPrevious =
        select(trials.acrossTheDivide(end.previous), nearerEnd(start, end.previous), end.fPrevious);
    Mask root = (fx == 0.0) |
                ((fx * fPrevious < 0.0) & (absValue(end.x - end.previous) <= kThetaTolerance));
    const Mask unsettled = within & (!root);
    if (any(unsettled)) {
        // The residual increases with theta: its root lies below x where it is positive.
        const T towardsRoot = select(fx > 0.0, end.x - kThetaTolerance, end.x + kThetaTolerance);
        const Mask across = trials.acrossTheDivide(towardsRoot);
        const T regional = all(across) ? nearerEnd(start, towardsRoot)
                                       : select(across, nearerEnd(start, towardsRoot),
                                                trials.residual(towardsRoot));
        root = root | (unsettled & (regional * fx <= 0.0));
    }
    return within & root;
}

// The solver's run on a single-phase class: the temperature in each lane, within 0.001 of a
// root where onRoot is set; elsewhere the secant's end is no root of the region's own
// equation, and the bracketed search on the bisected interval takes the state.
template <class T> struct SolverRun {
    T theta;
    MaskOf<T> onRoot;
    BracketOf<T> start;
    BracketOf<T> bisected;
};

template <class T, class Trials>
SolverRun<T> solveOnePhase(const PhClassOf<T>& c, T q, Trials& trials) {
    using Mask = MaskOf<T>;
    SolverRun<T> run;
    run.start = startInterval(c, q, trials);
    // A property above the value at theta_max by no more than the rounding of the forward
    // routines is the state at 800 °C (the difference -start.fHi is exact there).
    const Mask atMax = Mask(c.region == PhRegion::hot4) & (run.start.fHi < 0.0) &
                       (-run.start.fHi <= kForwardRounding * q);
    run.bisected = run.start;
    if (all(atMax)) {
        run.theta = kThetaMax;
        run.onRoot = true;
        return run;
    }
    auto residual = [&trials](T theta) { return trials.residual(theta); };
    bisectToWidth(residual, run.bisected, kBisectionWidth, Tolerance::absolute, BisectionSide::lo);
    const SecantEndOf<T> end =
        secantEnd(residual, run.bisected.lo, run.bisected.fLo, run.bisected.hi, run.bisected.fHi,
                  kThetaTolerance, Tolerance::absolute);
    run.theta = select(atMax, T(kThetaMax), end.x);
    run.onRoot = atMax | endsOnRoot(end, run.start, trials);
    return run;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
