// The saturated volumes of water and steam at a reduced temperature theta and a saturation
// pressure betaS (callers pass betaSat(theta), or the pressure whose saturation temperature
// theta is): the saturated liquid chi' and the saturated vapour chi'' of the secant on
// steamEq, each NaN where theta has no saturation zone.
#pragma once

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/dense_equation.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/steam_equation.hpp"

namespace boilerfn {

// Highest saturated-liquid volume of the zones, 3.147 cm³/g (the reducing volume of the
// transport equations), in units of vc.
inline constexpr double kSatLiquidHighest = 0.003147 / kCriticalVolume;

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double vapourGuessChi(double beta, double theta);

// Reduced volume chi' of saturated liquid at ctx.theta() and betaS, searched on the isotherm
// of the context; at betaSat(theta), kept in the context's slot.
double findSatLiquid(Context& ctx, double betaS);
double satLiquidChi(Context& ctx);
double satLiquidChi(double theta, double betaS);

// Reduced volume chi'' of saturated vapour at ctx.theta() and its saturation pressure
// betaSat(theta), kept in the context's slot: the end of the vapour secant where that is a
// vapour root of the steam equation beyond the saturated liquid satLiquidChi(ctx),
// kUndefined where the steam equation has none (zone 0, and the last 0.01 K below
// 374.1165481 °C).
double satVapourChi(Context& ctx);
double satVapourChi(double theta);

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi: its result chi''
// (NaN in zone 0), a vapour root or not.
double vapourSecantChi(Context& ctx, double betaS);
double vapourSecantChi(double theta, double betaS);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace vapour_guess_terms {

// clang-format off

// vapourGuessChi: rows c(0)..c(3), each T(i,0)..T(i,5) of a polynomial in 1/theta.
inline constexpr double kVapourGuess[24] = {
    3.84319,   -12.01737, 11.62933,  -2.32442,  -1.94789,  0.7527841,
    -53.96937, 152.9724,  -156.2124, 63.77667,  -4.75184,  -1.997394,
    -77.0981,  313.5063,  -503.6067, 399.1567,  -156.3135, 24.24687,
    -1.797136, 7.604213,  -13.68941, 9.961583,  -4.42932,  0.8853863,
};

// clang-format on

inline constexpr double kGuessGasConstant = 0.46151; // R in kJ/(kg K)
inline constexpr double kGuessScale = 0.10833;       // pc vc / Tc in kJ/(kg K)

} // namespace vapour_guess_terms

namespace sat_liquid_terms {

// Bounds of the saturated-liquid search in zone 6, the volumes 1.6386 and 2.3262 cm³/g
// (densities about 0.61 and 0.43 g/cm³), in units of vc.
inline constexpr double kZone6Lowest = 0.0016386 / kCriticalVolume;
inline constexpr double kZone6Highest = 0.0023262 / kCriticalVolume;
inline constexpr double kZone6Step = 0.01;
// Bisection bracket of the saturated liquid in zone 5: from the upper bound of zone 6 to the
// highest saturated-liquid volume.
inline constexpr double kZone5Lowest = kZone6Highest;
inline constexpr double kZone5Highest = kSatLiquidHighest;
static_assert(kZone6Lowest == 0.5169085173501577 && kZone6Highest == 0.7338170347003155 &&
              kZone5Highest == 0.9927444794952681);

// Relative tolerances of the iterations.
inline constexpr double kSatLiquidTolerance = 0.0001;
inline constexpr double kZone5BisectionWidth = 0.0001;
inline constexpr double kZone5SecantTolerance = 1e-05;

} // namespace sat_liquid_terms

// Saturated liquid in zone 6 from the residual f of denseEq's pressure: step outwards from an
// estimate in both directions until the residual changes sign, then a secant from the two
// points around the change. Lanes outside `zone6` take no steps.
template <class T, class Residual>
T satLiquidZone6(T theta, const Residual& f, MaskOf<T> zone6 = true) {
    using namespace sat_liquid_terms;
    using Mask = MaskOf<T>;
    T c = 0.5 * exp((theta - 1.01) / 0.023) + 0.48;
    c = minValue(c, T(kZone6Highest));
    c = maxValue(c, T(kZone6Lowest));
    T lo = c;
    T up = c;
    T fLo = f(c);
    T fUp = fLo;
    T previousUp = up; // the last two distinct upper points
    T fPreviousUp = fUp;
    T firstLower = kUndefined;
    T fFirstLower = kUndefined;
    // The secant's start where the residual changed sign between two points.
    BracketOf<T> start{kUndefined, kUndefined, kUndefined, kUndefined};
    Mask found = false;
    auto startAt = [&](Mask change, T xa, T fa, T xb, T fb) {
        start = {select(change, xa, start.lo), select(change, fa, start.fLo),
                 select(change, xb, start.hi), select(change, fb, start.fHi)};
        found = found | change;
    };
    for (Mask searching = zone6;;) {
        searching = searching & (!((lo <= kZone6Lowest) & (up >= kZone6Highest)));
        if (!any(searching))
            break;
        const T down = maxValue(lo - kZone6Step, T(kZone6Lowest));
        const Mask stepsDown = searching & (down != lo);
        if (any(stepsDown)) {
            const T fDown = f(down);
            const Mask change = stepsDown & (fDown * fLo < 0.0);
            startAt(change, down, fDown, lo, fLo);
            searching = searching & (!change);
            const Mask moves = stepsDown & (!change);
            const Mask first = moves & (firstLower != firstLower);
            firstLower = select(first, down, firstLower);
            fFirstLower = select(first, fDown, fFirstLower);
            lo = select(moves, down, lo);
            fLo = select(moves, fDown, fLo);
        }
        const T next = minValue(up + kZone6Step, T(kZone6Highest));
        const Mask stepsUp = searching & (next != up);
        if (any(stepsUp)) {
            const T fNext = f(next);
            const Mask change = stepsUp & (fUp * fNext < 0.0);
            startAt(change, up, fUp, next, fNext);
            searching = searching & (!change);
            const Mask moves = stepsUp & (!change);
            previousUp = select(moves, up, previousUp);
            fPreviousUp = select(moves, fUp, fPreviousUp);
            up = select(moves, next, up);
            fUp = select(moves, fNext, fUp);
        }
    }
    // No sign change in the bracket: the root lies above it, and the secant extrapolates
    // from the last two upper points. Where the estimate was clipped to the upper end those
    // coincide, and the first lower point takes the place of the earlier one.
    const Mask clipped = previousUp == up;
    startAt(!found, select(clipped, firstLower, previousUp),
            select(clipped, fFirstLower, fPreviousUp), up, fUp);
    return secant(f, start.lo, start.fLo, start.hi, start.fHi, kSatLiquidTolerance,
                  Tolerance::relative);
}

// Saturated liquid in zone 5 from the residual f of steamEq's pressure: bisection between the
// isochore and the highest saturated-liquid volume, then a secant.
template <class T, class Residual> T satLiquidZone5(const Residual& f) {
    using namespace sat_liquid_terms;
    const T lowest = kZone5Lowest;
    const T highest = kZone5Highest;
    BracketOf<T> b{lowest, f(lowest), highest, f(highest)};
    bisectToWidth(f, b, kZone5BisectionWidth, Tolerance::absolute, BisectionSide::hi);
    return secant(f, b.hi, b.fHi, b.lo, b.fLo, kZone5SecantTolerance, Tolerance::relative);
}

// Reduced volume chi' of saturated liquid at theta and betaS by the equation of theta's
// saturation zone (NaN for none); terms gives the dense and steam terms of theta's isotherm.
template <class T, class Terms> T findSatLiquid(T theta, T betaS, Terms& terms) {
    using Mask = MaskOf<T>;
    const Mask inside = (theta >= kThetaLowest) & (!(theta > kThetaMax));
    const Mask zone7 = inside & (theta <= kThetaA);
    const Mask zone6 = inside & (!(theta <= kThetaA)) & (theta <= kThetaS6);
    const Mask zone5 = inside & (!(theta <= kThetaS6)) & (theta <= kThetaS5);
    T chi = kUndefined;
    if (any(zone7))
        chi = select(zone7, liquidEq(theta, betaS, Property::volume), chi);
    if (any(zone6)) {
        const auto& dense = terms.dense();
        chi = select(
            zone6,
            satLiquidZone6(
                theta, [&dense, betaS](T x) { return densePressure(dense, x) - betaS; }, zone6),
            chi);
    }
    if (any(zone5)) {
        const auto& steam = terms.steam();
        chi = select(zone5, satLiquidZone5<T>([&steam, betaS](T x) {
                         return steamPressure(steam, x) - betaS;
                     }),
                     chi);
    }
    return chi;
}

template <class T> T vapourGuessChi(T beta, T theta) {
    using namespace vapour_guess_terms;
    T c[4];
    for (int i = 0; i < 4; ++i) {
        const double* row = kVapourGuess + 6 * i;
        c[i] = row[0];
        for (int j = 1; j < 6; ++j)
            c[i] = c[i] / theta + row[j];
    }
    const T s = ((4.0 * c[0] * beta + 3.0 * c[1]) * beta + 2.0 * c[2]) * beta + c[3];
    return theta / beta * kGuessGasConstant / kGuessScale + s;
}

namespace sat_vapour_terms {

// Lowest start point of the saturated-vapour secant, 3.147335379 cm³/g.
inline constexpr double kVapourLowest = 0.003147335379 / kCriticalVolume;
static_assert(kVapourLowest == 0.9928502772870662);
// Relative tolerance of the saturated-vapour secant, and of the test that it ended on a vapour
// root.
inline constexpr double kSatVapourTolerance = 0.0001;
inline constexpr double kVapourRootTolerance = 0.0001;

} // namespace sat_vapour_terms

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi, 5 % below it and
// at it: its end with the residual there (all NaN where theta has no saturation zone).
template <class T, class Terms> SecantEndOf<T> vapourSecant(T theta, T betaS, Terms& terms) {
    using namespace sat_vapour_terms;
    const MaskOf<T> zone = (theta >= kThetaLowest) & (!(theta > kThetaMax)) & (theta <= kThetaS5);
    if (!any(zone))
        return {kUndefined, kUndefined, kUndefined, kUndefined};
    const T th = select(zone, theta, T(kUndefined));
    const auto& steam = terms.steam();
    auto f = [&steam, betaS](T chi) { return steamPressure(steam, chi) - betaS; };
    const T g = select(zone, vapourGuessChi(betaS, th), T(kUndefined));
    const T xa = maxValue(g - g * 0.05, T(kVapourLowest));
    return secantEnd(f, xa, f(xa), g, f(g), kSatVapourTolerance, Tolerance::relative);
}

// Reduced volume chi'' of saturated vapour at theta and its saturation pressure betaS: the
// end of the vapour secant where that is a vapour root of the steam equation beyond the
// saturated liquid satLiquid() (asked only in zone 5), NaN where the steam equation has none.
template <class T, class Terms, class SatLiquid>
T findSatVapour(T theta, T betaS, Terms& terms, SatLiquid&& satLiquid) {
    using namespace sat_vapour_terms;
    const SecantEndOf<T> end = vapourSecant(theta, betaS, terms);
    const T chi = end.x;
    const MaskOf<T> zone5 = (theta >= kThetaLowest) & (!(theta > kThetaMax)) &
                            (!(theta <= kThetaS6)) & (theta <= kThetaS5);
    if (!any(zone5))
        return chi;
    // Close to the critical point the isotherm of the steam equation may not reach betaS on
    // its vapour side; the secant then stops on the flat top of the isotherm or runs into the
    // liquid root. Only a root within the secant's tolerance, beyond the liquid root, counts.
    const auto& steam = terms.steam();
    auto f = [&steam, betaS](T x) { return steamPressure(steam, x) - betaS; };
    const T fx = end.fx;
    const T towardsRoot =
        select(fx > 0.0, chi * (1.0 + kVapourRootTolerance), chi * (1.0 - kVapourRootTolerance));
    const MaskOf<T> isRoot = (fx == 0.0) | (f(towardsRoot) * fx <= 0.0);
    const MaskOf<T> beyondLiquid = chi > satLiquid() * (1.0 + kVapourRootTolerance);
    return select(zone5, select(isRoot & beyondLiquid, chi, T(kUndefined)), chi);
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
