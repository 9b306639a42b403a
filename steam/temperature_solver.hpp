// The temperature of a (p, h) or (p, s) state from its classification: the reduced
// temperature at which the equation of its region has the given property at the given
// pressure.
#pragma once

#include "steam/context.hpp"
#include "steam/ph_classification.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Reduced temperature of (ctx.beta(), q) in the class c of (beta, q) (q of c.property): the
// saturation temperature c.satTheta for a wet state, kUndefined outside the formulation,
// and otherwise a temperature within 0.001 of a root of the region's equation. The trial
// states are kept in the context.
double solveTheta(Context& ctx, double q, const PhClass& c);

// The point of the single-phase class c at the reduced temperature theta and ctx.beta(): the
// equation of its region with, for a chi-based one, the (t, p) volume (chiTP, kept in the
// context where the solver met theta).
SteamPoint pointAt(Context& ctx, const PhClass& c, double theta);

// Classification and solution in one: the reduced temperature of (beta, eta) or
// (beta, sigma).
double thetaPH(double beta, double eta);
double thetaPS(double beta, double sigma);

} // namespace boilerfn
