// Properties of water and steam from pressure and entropy, pressure and enthalpy, or
// temperature and specific volume, wet steam included: statePH, statePS, stateTV and the
// routines declared under "Inverse functions" in the public header. Each classifies its state
// once, solves it and evaluates its property at the solution.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/context.hpp"

namespace boilerfn {

// temperaturePH(p, h) on the context of p's reduced pressure, which keeps the trial states of
// the solver for the caller.
double isobarTemperaturePH(Context& ctx, double h);

// The dryness of (p, h) and of a state (drynessPH, dryness(state)) with the saturated states
// found on the context, moved to the saturation temperature of the pressure
// (saturationTheta(p)), which keeps them for the caller.
double saturatedDrynessPH(Context& ctx, double p, double h);
double drynessOf(Context& ctx, const SteamState& state);

// Reduced temperature of satTemperature(p), at which the dryness takes the saturated states.
double saturationTheta(double p);

// pressureTV(t, v) on the context of t's reduced temperature.
double isothermPressure(Context& ctx, double v);

} // namespace boilerfn
