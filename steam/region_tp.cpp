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

[[gnu::flatten]] TpRegion regionTP(Context& ctx) {
    const double code =
        regionCodeTP(ctx.theta(), ctx.beta(), [&ctx] { return ctx.isochorePressure(); });
    return static_cast<TpRegion>(static_cast<int>(code));
}

} // namespace boilerfn
