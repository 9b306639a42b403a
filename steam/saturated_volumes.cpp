// The saturated volumes of a temperature: the saturated liquid by the equation of its
// saturation zone (liquidEq in zone 7, a search on denseEq in zone 6, a bisection on steamEq
// in zone 5) and the saturated vapour by a secant on steamEq from a start estimate.
#include "steam/saturated_volumes.hpp"

#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// Bounds of the saturated-liquid search in zone 6, the volumes 1.6386 and 2.3262 cm³/g
// (densities about 0.61 and 0.43 g/cm³), in units of vc.
constexpr double kZone6Lowest = 0.0016386 / kCriticalVolume;
constexpr double kZone6Highest = 0.0023262 / kCriticalVolume;
constexpr double kZone6Step = 0.01;
// Bisection bracket of the saturated liquid in zone 5: from the upper bound of zone 6 to the
// highest saturated-liquid volume.
constexpr double kZone5Lowest = kZone6Highest;
constexpr double kZone5Highest = kSatLiquidHighest;
// Lowest start point of the saturated-vapour secant, 3.147335379 cm³/g.
constexpr double kVapourLowest = 0.003147335379 / kCriticalVolume;
static_assert(kZone6Lowest == 0.5169085173501577 && kZone6Highest == 0.7338170347003155 &&
              kZone5Highest == 0.9927444794952681 && kVapourLowest == 0.9928502772870662);

// Relative tolerances of the iterations.
constexpr double kSatLiquidTolerance = 0.0001;
constexpr double kZone5BisectionWidth = 0.0001;
constexpr double kZone5SecantTolerance = 1e-05;
constexpr double kSatVapourTolerance = 0.0001;

// Saturated liquid in zone 6: step outwards from an estimate in both directions until the
// residual changes sign, then a secant from the two points around the change.
double satLiquidChiZone6(Context& ctx, double betaS) {
    const DenseIsotherm& dense = ctx.dense();
    auto f = [&dense, betaS](double chi) { return densePressure(dense, chi) - betaS; };
    double c = 0.5 * std::exp((ctx.theta() - 1.01) / 0.023) + 0.48;
    c = minValue(c, kZone6Highest);
    c = maxValue(c, kZone6Lowest);
    double lo = c;
    double up = c;
    double fLo = f(c);
    double fUp = fLo;
    double previousUp = up; // the last two distinct upper points
    double fPreviousUp = fUp;
    double firstLower = kUndefined;
    double fFirstLower = kUndefined;
    while (!(lo <= kZone6Lowest && up >= kZone6Highest)) {
        const double down = maxValue(lo - kZone6Step, kZone6Lowest);
        if (down != lo) {
            const double fDown = f(down);
            if (fDown * fLo < 0.0)
                return secant(f, down, fDown, lo, fLo, kSatLiquidTolerance, Tolerance::relative);
            if (std::isnan(firstLower)) {
                firstLower = down;
                fFirstLower = fDown;
            }
            lo = down;
            fLo = fDown;
        }
        const double next = minValue(up + kZone6Step, kZone6Highest);
        if (next != up) {
            const double fNext = f(next);
            if (fUp * fNext < 0.0)
                return secant(f, up, fUp, next, fNext, kSatLiquidTolerance, Tolerance::relative);
            previousUp = up;
            fPreviousUp = fUp;
            up = next;
            fUp = fNext;
        }
    }
    // No sign change in the bracket: the root lies above it, and the secant extrapolates
    // from the last two upper points. Where the estimate was clipped to the upper end those
    // coincide, and the first lower point takes the place of the earlier one.
    if (previousUp == up)
        return secant(f, firstLower, fFirstLower, up, fUp, kSatLiquidTolerance,
                      Tolerance::relative);
    return secant(f, previousUp, fPreviousUp, up, fUp, kSatLiquidTolerance, Tolerance::relative);
}

// Saturated liquid in zone 5: bisection on steamEq between the isochore and the highest
// saturated-liquid volume, then a secant.
double satLiquidChiZone5(Context& ctx, double betaS) {
    const SteamIsotherm& steam = ctx.steam();
    auto f = [&steam, betaS](double chi) { return steamPressure(steam, chi) - betaS; };
    Bracket b{kZone5Lowest, f(kZone5Lowest), kZone5Highest, f(kZone5Highest)};
    bisectToWidth(f, b, kZone5BisectionWidth, Tolerance::absolute, BisectionSide::hi);
    return secant(f, b.hi, b.fHi, b.lo, b.fLo, kZone5SecantTolerance, Tolerance::relative);
}

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi, 5 % below it and
// at it: its end with the residual there (all NaN in zone 0).
SecantEnd vapourSecant(Context& ctx, double betaS) {
    const double theta = ctx.theta();
    if (satZone(theta) == SatZone::none)
        return {kUndefined, kUndefined, kUndefined, kUndefined};
    const SteamIsotherm& steam = ctx.steam();
    auto f = [&steam, betaS](double chi) { return steamPressure(steam, chi) - betaS; };
    const double g = vapourGuessChi(betaS, theta);
    const double xa = maxValue(g - g * 0.05, kVapourLowest);
    return secantEnd(f, xa, f(xa), g, f(g), kSatVapourTolerance, Tolerance::relative);
}

// Relative tolerance of the test that the saturated-vapour secant ended on a vapour root.
constexpr double kVapourRootTolerance = 0.0001;

} // namespace

[[gnu::flatten]] double vapourGuessChi(double beta, double theta) {
    return vapourGuessChi<double>(beta, theta);
}

double findSatLiquid(Context& ctx, double betaS) {
    const double theta = ctx.theta();
    switch (satZone(theta)) {
    case SatZone::zone7:
        return liquidEq(theta, betaS, Property::volume);
    case SatZone::zone6:
        return satLiquidChiZone6(ctx, betaS);
    case SatZone::zone5:
        return satLiquidChiZone5(ctx, betaS);
    default:
        return kUndefined;
    }
}

double satLiquidChi(Context& ctx) {
    if (!ctx.satLiquid)
        ctx.satLiquid = findSatLiquid(ctx, betaSat(ctx.theta()));
    return *ctx.satLiquid;
}

double satLiquidChi(double theta, double betaS) {
    Context ctx(theta, kUndefined);
    return findSatLiquid(ctx, betaS);
}

namespace {

double findSatVapour(Context& ctx) {
    const double theta = ctx.theta();
    const double betaS = betaSat(theta);
    const SecantEnd end = vapourSecant(ctx, betaS);
    const double chi = end.x;
    if (satZone(theta) != SatZone::zone5)
        return chi;
    // Close to the critical point the isotherm of the steam equation may not reach betaS on
    // its vapour side; the secant then stops on the flat top of the isotherm or runs into the
    // liquid root. Only a root within the secant's tolerance, beyond the liquid root, counts.
    auto f = [&](double x) { return steamPressure(ctx.steam(), x) - betaS; };
    const double fx = end.fx;
    const double towardsRoot =
        fx > 0.0 ? chi * (1.0 + kVapourRootTolerance) : chi * (1.0 - kVapourRootTolerance);
    const bool isRoot = fx == 0.0 || f(towardsRoot) * fx <= 0.0;
    const bool beyondLiquid = chi > satLiquidChi(ctx) * (1.0 + kVapourRootTolerance);
    return isRoot && beyondLiquid ? chi : kUndefined;
}

} // namespace

double satVapourChi(Context& ctx) {
    if (!ctx.satVapour)
        ctx.satVapour = findSatVapour(ctx);
    return *ctx.satVapour;
}

double satVapourChi(double theta) {
    Context ctx(theta, kUndefined);
    return satVapourChi(ctx);
}

double vapourSecantChi(Context& ctx, double betaS) {
    return vapourSecant(ctx, betaS).x;
}

double vapourSecantChi(double theta, double betaS) {
    Context ctx(theta, kUndefined);
    return vapourSecantChi(ctx, betaS);
}

} // namespace boilerfn
