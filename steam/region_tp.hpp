// Classification of a state of water and steam given as (temperature, pressure) in reduced
// variables: the region whose equation serves it, and the saturation zone of a temperature,
// which says which equation gives its saturated liquid.
#pragma once

#include <cstdint>

#include "numeric/lanes.hpp"
#include "steam/context.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturation.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Saturation zones of a temperature.
enum class SatZone : std::int32_t {
    none = 0,  // no saturation state
    zone5 = 5, // 371.35 °C < t <= 374.1165481 °C: saturated liquid by steamEq
    zone6 = 6, // 340 °C < t <= 371.35 °C: saturated liquid by denseEq
    zone7 = 7, // 0.01 °C <= t <= 340 °C: saturated liquid by liquidEq
};

// Regions of a (t, p) state.
enum class TpRegion : std::int32_t {
    none = 0,     // outside the formulation
    liquid1 = 1,  // compressed liquid up to 340 °C: liquidEq
    steam21 = 21, // liquid-like states 371.35-374.1165 °C below the isochore: steamEq
    steam22 = 22, // steam: steamEq
    steam23 = 23, // 371.35-550 °C below the isochore, beta > kBeta23: steamEq
    dense31 = 31, // 340-371.35 °C above saturation, beta <= kBeta31: denseEq
    dense32 = 32, // denser states 340-550 °C: denseEq
    hot4 = 4,     // above 550 °C: hotSteamEq
};

// Saturation zone of the reduced temperature theta.
SatZone satZone(double theta);

// The equation that gives the saturated liquid of a zone; Equation::none for no zone.
Equation satLiquidEquationOf(SatZone zone);

// Region of the state (theta, beta); TpRegion::none outside the formulation or for NaN. The
// context form classifies (ctx.theta(), ctx.beta()) with the isochore pressure of the context.
TpRegion regionTP(double theta, double beta);
TpRegion regionTP(Context& ctx);

inline namespace BOILERFN_LANE_NAMESPACE {

// The (t, p) classification in each lane of T: the code of the region of (theta, beta) as a
// number (TpRegion::none, 0, outside the formulation or for NaN). isochore() gives the
// pressure of the reference isochore at theta, asked only where a lane needs it, as is the
// saturation pressure.
template <class T, class Isochore> T regionCodeTP(T theta, T beta, Isochore&& isochore) {
    using Mask = MaskOf<T>;
    auto code = [](TpRegion region) { return T(static_cast<double>(static_cast<int>(region))); };
    const Mask outside =
        (!(theta >= kThetaLowest)) | (theta > kThetaMax) | (!(beta >= kBetaT)) | (beta > kBetaMax);
    const Mask zone7 = (!outside) & (theta <= kThetaA);
    const Mask zone6 = (!outside) & (!(theta <= kThetaA)) & (theta <= kThetaS6);
    const Mask belowHot = (!outside) & (!(theta <= kThetaS6)) & (theta <= kThetaB);
    T region = select(outside, code(TpRegion::none), code(TpRegion::hot4));
    // Up to 550 °C: above the isochore dense fluid, then steam above kBeta23, from theta_s5
    // on, and at or below the saturation pressure; liquid-like steam below it.
    Mask nearLine = belowHot;
    if (any(belowHot)) {
        const T isochorePressure = isochore();
        const Mask dense = isochorePressure < beta;
        const Mask high = (!dense) & (beta > kBeta23);
        const Mask beyondZones = (!dense) & (!high) & (theta >= kThetaS5);
        nearLine = belowHot & (!dense) & (!high) & (!beyondZones);
        const T side = select(dense, code(TpRegion::dense32),
                              select(high, code(TpRegion::steam23), code(TpRegion::steam22)));
        region = select(belowHot, side, region);
    }
    const Mask onLine = zone7 | zone6 | nearLine;
    if (any(onLine)) {
        const T betaS = betaSatBeside(theta, beta, onLine);
        const T liquid = select(
            zone7, code(TpRegion::liquid1),
            select(zone6, select(beta <= kBeta31, code(TpRegion::dense31), code(TpRegion::dense32)),
                   code(TpRegion::steam21)));
        // Liquid-like in zone 7 above the saturation pressure, elsewhere unless at or below it.
        const Mask liquidSide = (zone7 & (betaS < beta)) | ((!zone7) & (!(betaS >= beta)));
        region = select(onLine, select(liquidSide, liquid, code(TpRegion::steam22)), region);
    }
    return region;
}

} // namespace BOILERFN_LANE_NAMESPACE

// The equation of a region, and its side of the saturation line and the isochore: the
// liquid-like regions 1, 21, 31 and 32, the steam-like 22, 23 and 4.
constexpr Equation equationOf(TpRegion region) {
    switch (region) {
    case TpRegion::liquid1:
        return Equation::liquid;
    case TpRegion::steam21:
    case TpRegion::steam22:
    case TpRegion::steam23:
        return Equation::steam;
    case TpRegion::dense31:
    case TpRegion::dense32:
        return Equation::dense;
    case TpRegion::hot4:
        return Equation::hotSteam;
    default:
        return Equation::none;
    }
}

constexpr Phase phaseOf(TpRegion region) {
    switch (region) {
    case TpRegion::liquid1:
    case TpRegion::steam21:
    case TpRegion::dense31:
    case TpRegion::dense32:
        return Phase::liquid;
    case TpRegion::steam22:
    case TpRegion::steam23:
    case TpRegion::hot4:
        return Phase::vapour;
    default:
        return Phase::none;
    }
}

} // namespace boilerfn
