// The (t, v) classification: up to 371.35 °C the volume is compared with the saturated liquid
// and vapour of the temperature, above that with the reference isochore (and, up to the end
// of the saturation line, with the saturated volumes of steamEq); above 550 °C every volume is
// hot steam.
#include "steam/tv_classification.hpp"

#include <limits>

#include "numeric/numeric.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TvClass inRegion(TvClass c, TvRegion region, Phase phase) {
    c.region = region;
    c.phase = phase;
    return c;
}

Equation equationOf(TvRegion region) {
    switch (region) {
    case TvRegion::liquid:
        return Equation::liquid;
    case TvRegion::steam:
        return Equation::steam;
    case TvRegion::dense:
        return Equation::dense;
    case TvRegion::hot:
        return Equation::hotSteam;
    default:
        return Equation::none;
    }
}

} // namespace

TvClass classifyTV(Context& ctx, double chi) {
    TvClass c;
    const double theta = ctx.theta();
    // A volume that is not positive and finite lies outside the formulation.
    if (!(theta >= kThetaLowest) || theta > kThetaMax || !(chi > 0.0) || chi == kInfinity)
        return c;
    if (theta <= kThetaS6) {
        const bool liquidSide = theta <= kThetaA;
        c.chiLiquid = satLiquidChi(ctx);
        if (chi <= c.chiLiquid)
            return inRegion(c, liquidSide ? TvRegion::liquid : TvRegion::dense, Phase::liquid);
        c.chiVapour = satVapourChi(ctx);
        if (chi <= c.chiVapour)
            return inRegion(c, liquidSide ? TvRegion::wet7 : TvRegion::wet6, Phase::wet);
        return inRegion(c, TvRegion::steam, Phase::vapour);
    }
    if (theta <= kThetaS5) {
        if (chi <= kChiIso)
            return inRegion(c, TvRegion::dense, Phase::liquid);
        c.chiLiquid = satLiquidChi(ctx);
        if (chi <= c.chiLiquid)
            return inRegion(c, TvRegion::steam, Phase::liquid);
        c.chiVapour = satVapourChi(ctx);
        return chi <= c.chiVapour ? inRegion(c, TvRegion::wet5, Phase::wet)
                                  : inRegion(c, TvRegion::steam, Phase::vapour);
    }
    if (theta <= kThetaB)
        return chi <= kChiIso ? inRegion(c, TvRegion::dense, Phase::liquid)
                              : inRegion(c, TvRegion::steam, Phase::vapour);
    return inRegion(c, TvRegion::hot, Phase::vapour);
}

TvRegion regionTV(double theta, double chi) {
    Context ctx(theta, kUndefined);
    return classifyTV(ctx, chi).region;
}

SteamPoint pointTV(Context& ctx, double chi, const TvClass& c) {
    const double theta = ctx.theta();
    const Equation equation = equationOf(c.region);
    // The class took the saturated liquid of zone 7 at betaSat(theta).
    if (equation == Equation::liquid)
        return pointOf(equation, theta, liquidBeta(theta, chi, betaSat(theta), c.chiLiquid),
                       kUndefined);
    return pointOf(equation, theta, kUndefined, chi);
}

double betaTV(Context& ctx, double chi, const TvClass& c) {
    if (isWet(c.region))
        return betaSat(ctx.theta());
    return pointProperty(ctx, pointTV(ctx, chi, c), Property::pressure);
}

double betaTV(double theta, double chi) {
    Context ctx(theta, kUndefined);
    return betaTV(ctx, chi, classifyTV(ctx, chi));
}

[[gnu::flatten]] double liquidBeta(double theta, double chi, double betaS, double chiS) {
    return liquidBeta<double>(theta, chi, betaS, chiS);
}

} // namespace boilerfn
