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

// Lowest start point of the saturated-vapour secant, 3.147335379 cm³/g.
constexpr double kVapourLowest = 0.003147335379 / kCriticalVolume;
static_assert(kVapourLowest == 0.9928502772870662);

// Relative tolerance of the saturated-vapour secant.
constexpr double kSatVapourTolerance = 0.0001;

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

namespace {

// The equation terms of the context's isotherm.
struct ContextTerms {
    Context& ctx;
    const DenseIsotherm& dense() { return ctx.dense(); }
    const SteamIsotherm& steam() { return ctx.steam(); }
};

} // namespace

[[gnu::flatten]] double findSatLiquid(Context& ctx, double betaS) {
    ContextTerms terms{ctx};
    return findSatLiquid(ctx.theta(), betaS, terms);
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
