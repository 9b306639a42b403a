// The (t, v) classification: up to 371.35 °C the volume is compared with the saturated liquid
// and vapour of the temperature, above that with the reference isochore (and, up to the end
// of the saturation line, with the saturated volumes of steamEq); above 550 °C every volume is
// hot steam.
#include "steam/tv_classification.hpp"

#include <limits>

#include "numeric/numeric.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_equations.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

constexpr double kLiquidBetaStep = 0.1;
constexpr double kLiquidBetaTolerance = 1e-05; // relative in beta
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TvClass inRegion(TvClass c, TvRegion region) {
    c.region = region;
    return c;
}

} // namespace

TvClass classifyTV(Isotherm& isotherm, double chi) {
    TvClass c;
    const double theta = isotherm.theta();
    // A volume that is not positive and finite lies outside the formulation.
    if (!(theta >= kThetaLowest) || theta > kThetaMax || !(chi > 0.0) || chi == kInfinity)
        return c;
    if (theta <= kThetaS6) {
        const bool liquidSide = theta <= kThetaA;
        c.chiLiquid = satLiquidChi(isotherm, betaSat(theta));
        if (chi <= c.chiLiquid)
            return inRegion(c, liquidSide ? TvRegion::liquid : TvRegion::dense);
        c.chiVapour = satVapourChi(isotherm);
        if (chi <= c.chiVapour)
            return inRegion(c, liquidSide ? TvRegion::wet7 : TvRegion::wet6);
        return inRegion(c, TvRegion::steam);
    }
    if (theta <= kThetaS5) {
        if (chi <= kChiIso)
            return inRegion(c, TvRegion::dense);
        c.chiLiquid = satLiquidChi(isotherm, betaSat(theta));
        if (chi <= c.chiLiquid)
            return inRegion(c, TvRegion::steam);
        c.chiVapour = satVapourChi(isotherm);
        return inRegion(c, chi <= c.chiVapour ? TvRegion::wet5 : TvRegion::steam);
    }
    if (theta <= kThetaB)
        return inRegion(c, chi <= kChiIso ? TvRegion::dense : TvRegion::steam);
    return inRegion(c, TvRegion::hot);
}

TvRegion regionTV(double theta, double chi) {
    Isotherm isotherm(theta);
    return classifyTV(isotherm, chi).region;
}

double betaTV(Isotherm& isotherm, double chi, const TvClass& c) {
    const double theta = isotherm.theta();
    switch (c.region) {
    case TvRegion::liquid: // the class took the saturated liquid of zone 7 at betaSat(theta)
        return liquidBeta(theta, chi, betaSat(theta), c.chiLiquid);
    case TvRegion::steam:
        return steamPressure(isotherm.steam(), chi);
    case TvRegion::dense:
        return densePressure(isotherm.dense(), chi);
    case TvRegion::hot:
        return hotPressure(isotherm.hot(), chi);
    default:
        return isWet(c.region) ? betaSat(theta) : kUndefined;
    }
}

double betaTV(double theta, double chi) {
    Isotherm isotherm(theta);
    return betaTV(isotherm, chi, classifyTV(isotherm, chi));
}

double liquidBeta(double theta, double chi, double betaS, double chiS) {
    auto f = [&](double beta) { return liquidEq(theta, beta, kModeVolume) - chi; };
    const double xb = betaS + kLiquidBetaStep;
    return secant(f, betaS, chiS - chi, xb, f(xb), kLiquidBetaTolerance, Tolerance::relative);
}

} // namespace boilerfn
