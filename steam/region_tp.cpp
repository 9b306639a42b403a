// The (t, p) classification: liquid below 340 °C above the saturation line, dense fluid up to
// 550 °C above the saturation line or the reference isochore, steam below them, hot steam
// above 550 °C.
#include "steam/region_tp.hpp"

#include "steam/region_bounds.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

bool belowFormulation(double theta) {
    return !(theta >= kThetaLowest);
}

} // namespace

SatZone satZone(double theta) {
    if (belowFormulation(theta) || theta > kThetaMax)
        return SatZone::none;
    if (theta <= kThetaA)
        return SatZone::zone7;
    if (theta <= kThetaS6)
        return SatZone::zone6;
    if (theta <= kThetaS5)
        return SatZone::zone5;
    return SatZone::none;
}

Equation satLiquidEquationOf(SatZone zone) {
    switch (zone) {
    case SatZone::zone7:
        return Equation::liquid;
    case SatZone::zone6:
        return Equation::dense;
    case SatZone::zone5:
        return Equation::steam;
    default:
        return Equation::none;
    }
}

TpRegion regionTP(double theta, double beta) {
    Context ctx(theta, beta);
    return regionTP(ctx);
}

TpRegion regionTP(Context& ctx) {
    const double theta = ctx.theta();
    const double beta = ctx.beta();
    if (belowFormulation(theta) || theta > kThetaMax || !(beta >= kBetaT) || beta > kBetaMax)
        return TpRegion::none;
    if (theta <= kThetaA)
        return betaSat(theta) < beta ? TpRegion::liquid1 : TpRegion::steam22;
    if (theta <= kThetaS6) {
        if (betaSat(theta) >= beta)
            return TpRegion::steam22;
        return beta <= kBeta31 ? TpRegion::dense31 : TpRegion::dense32;
    }
    if (theta <= kThetaB) {
        if (ctx.isochorePressure() < beta)
            return TpRegion::dense32;
        if (beta > kBeta23)
            return TpRegion::steam23;
        if (theta >= kThetaS5)
            return TpRegion::steam22;
        return betaSat(theta) >= beta ? TpRegion::steam22 : TpRegion::steam21;
    }
    return TpRegion::hot4;
}

} // namespace boilerfn
