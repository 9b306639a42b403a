// Properties of water and steam as one phase from temperature and pressure: stateTP,
// volumeTP, enthalpyTP, entropyTP and cpTP, declared with their units and ranges in the
// public headers.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/context.hpp"

namespace boilerfn {

// The state of (t, p) on the context at (reducedTemperature(t), reducedPressure(p)).
SteamState solveTP(Context& ctx, double t, double p);

} // namespace boilerfn
