// Classification of a state of water and steam given as (temperature, volume) in reduced
// variables, with the saturated volumes it compared the volume with, and the pressure of
// the state.
#pragma once

#include <cstdint>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Regions of a (t, v) state.
enum class TvRegion : std::int32_t {
    none = 0,   // outside the formulation
    liquid = 1, // compressed liquid: liquidEq
    steam = 2,  // steamEq
    dense = 3,  // denseEq
    hot = 4,    // hotSteamEq
    wet5 = 5,   // wet steam in saturation zone 5
    wet6 = 6,   // wet steam in saturation zone 6
    wet7 = 7,   // wet steam in saturation zone 7
};

constexpr bool isWet(TvRegion region) {
    return region == TvRegion::wet5 || region == TvRegion::wet6 || region == TvRegion::wet7;
}

// A classification of (theta, chi): its region, its side of the saturation line and the
// isochore, and the saturated volumes of theta it took (NaN where it did not need them).
struct TvClass {
    TvRegion region = TvRegion::none;
    Phase phase = Phase::none;
    double chiLiquid = kUndefined; // saturated liquid at theta and betaSat(theta)
    double chiVapour = kUndefined; // saturated vapour there
};

// The classification of (ctx.theta(), chi), on the context of theta.
TvClass classifyTV(Context& ctx, double chi);
TvRegion regionTV(double theta, double chi);

// The point of the single-phase state (ctx.theta(), chi) of class c: its equation at chi, or
// the liquid's at the reduced pressure of liquidBeta.
SteamPoint pointTV(Context& ctx, double chi, const TvClass& c);

// Reduced pressure of the state (theta, chi): the saturation pressure of theta for a wet
// state, kUndefined outside the formulation.
double betaTV(Context& ctx, double chi, const TvClass& c);
double betaTV(double theta, double chi);

// Reduced pressure of a compressed liquid of reduced volume chi at theta: secant on the
// liquid equation from betaS = betaSat(theta), where the liquid's volume chiS (the saturated
// liquid of zone 7) is known.
double liquidBeta(double theta, double chi, double betaS, double chiS);

inline namespace BOILERFN_LANE_NAMESPACE {

inline constexpr double kLiquidBetaStep = 0.1;
inline constexpr double kLiquidBetaTolerance = 1e-05; // relative in beta

// liquidBeta over the lane type T.
template <class T> T liquidBeta(T theta, T chi, T betaS, T chiS) {
    auto f = [&](T beta) { return liquidEq(theta, beta, Property::volume) - chi; };
    const T xb = betaS + kLiquidBetaStep;
    return secant(f, betaS, chiS - chi, xb, f(xb), kLiquidBetaTolerance, Tolerance::relative);
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
