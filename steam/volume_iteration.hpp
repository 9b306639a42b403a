// The reduced volume chi of a state (theta, beta) of water and steam: liquidEq's volume in
// region 1, the root of the pressure of the region's chi-based equation otherwise.
#pragma once

#include "steam/context.hpp"
#include "steam/region_tp.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Reduced volume chi of the state (theta, beta); NaN outside the formulation.
double chiTP(double theta, double beta);

// chiTP(ctx.theta(), ctx.beta()) for a caller that already holds
// region = regionTP(ctx.theta(), ctx.beta()), on the terms and start values of the context.
double chiInRegion(Context& ctx, TpRegion region);

// The volume starts of the context's pressure, kept in its slots: the saturated liquid at the
// saturation temperature of beta (theta_s5 above 22.1096 MPa) and beta, a start of regions 21
// and 31 and the bound of those regions in the (p, h) and (p, s) classification; the liquid
// at 340 °C, liquidEq(theta_a, beta, volume), a start of regions 31 and 32 and the end of
// their branch.
double satLiquidStartChi(Context& ctx);
double liquidBoundChi(Context& ctx);

// The region regionTP and the volume chiInRegion of (ctx.theta(), ctx.beta()), kept for the
// last temperatures on the isobar: the temperature solver's trial temperatures, the test of
// the side they lie on, the state at its solution and the viscosity of that state share them.
TpRegion keptRegion(Context& ctx);
double keptChi(Context& ctx);

// The point of (ctx.theta(), ctx.beta()) in that region: its equation and (for a chi-based
// one) its volume.
inline SteamPoint pointInRegion(Context& ctx, TpRegion region) {
    const Equation equation = equationOf(region);
    const double chi = equation == Equation::liquid ? kUndefined : chiInRegion(ctx, region);
    return pointOf(equation, ctx.theta(), ctx.beta(), chi);
}

} // namespace boilerfn
