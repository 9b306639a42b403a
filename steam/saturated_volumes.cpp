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

// The equation terms of the context's isotherm.
struct ContextTerms {
    Context& ctx;
    const DenseIsotherm& dense() { return ctx.dense(); }
    const SteamIsotherm& steam() { return ctx.steam(); }
};

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi, on the context.
SecantEnd contextVapourSecant(Context& ctx, double betaS) {
    ContextTerms terms{ctx};
    return vapourSecant(ctx.theta(), betaS, terms);
}

} // namespace

[[gnu::flatten]] double vapourGuessChi(double beta, double theta) {
    return vapourGuessChi<double>(beta, theta);
}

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

double contextSatVapour(Context& ctx) {
    ContextTerms terms{ctx};
    return findSatVapour(ctx.theta(), betaSat(ctx.theta()), terms,
                         [&ctx] { return satLiquidChi(ctx); });
}

} // namespace

double satVapourChi(Context& ctx) {
    if (!ctx.satVapour)
        ctx.satVapour = contextSatVapour(ctx);
    return *ctx.satVapour;
}

double satVapourChi(double theta) {
    Context ctx(theta, kUndefined);
    return satVapourChi(ctx);
}

double vapourSecantChi(Context& ctx, double betaS) {
    return contextVapourSecant(ctx, betaS).x;
}

double vapourSecantChi(double theta, double betaS) {
    Context ctx(theta, kUndefined);
    return vapourSecantChi(ctx, betaS);
}

} // namespace boilerfn
