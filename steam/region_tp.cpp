// The (t, p) classification: liquid below 340 °C above the saturation line, dense fluid up to
// 550 °C above the saturation line or the reference isochore, steam below them, hot steam
// above 550 °C.
#include "steam/region_tp.hpp"

#include "steam/isotherm.hpp"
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

TpRegion regionTP(double theta, double beta) {
    Isotherm isotherm(theta);
    return regionTP(isotherm, beta);
}

TpRegion regionTP(Isotherm& isotherm, double beta) {
    const double theta = isotherm.theta();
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
        if (isotherm.isochorePressure() < beta)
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
