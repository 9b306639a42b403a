// Between the states of the IF97 core (T in K) and the library's SteamState (t in °C): what
// the IF97 edition's water and steam routines (include/boilerfn/steam.hpp,
// boilerfn/steam_state.hpp) are made of.
//
// The edition's formulation is IAPWS-IF97 from 273.15 K to 1073.15 K, regions 1 to 4 (the
// user functions end at 800 °C): a state of region 5 lies outside it. A SteamState of this
// core keeps the IF97 region of a point as its `equation`, and in theta, beta and chi the
// point's T in K, p in MPa and ρ in kg/m³ (region 3; NaN in regions 1 and 2).
#pragma once

#include "boilerfn/steam_state.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/state.hpp"

namespace boilerfn::if97 {

// The core's state within the edition: region 5 is none.
inline State withinEdition(const State& s) {
    return s.region == kRegion5 ? State{} : s;
}

// The state of the core at t [°C] and p [MPa], and its states of (p, h), (p, s) and (t, v).
inline State editionTP(double t, double p) {
    return withinEdition(stateTP(t + kCelsiusOffset, p));
}
inline State editionPH(double p, double h) {
    return withinEdition(statePH(p, h));
}
inline State editionPS(double p, double s) {
    return withinEdition(statePS(p, s));
}
inline State editionTV(double t, double v) {
    return withinEdition(stateTV(t + kCelsiusOffset, v));
}

// The saturated liquid and vapour at t [°C].
inline State editionLiquid(double t) {
    return saturatedLiquid(t + kCelsiusOffset);
}
inline State editionVapour(double t) {
    return saturatedVapour(t + kCelsiusOffset);
}

// The temperature of a state in °C.
inline double celsius(const State& s) {
    return s.T - kCelsiusOffset;
}

// The SteamState of the core's state s, given by pair at t [°C] and p [MPa] (given or
// solved) and the given h, s or v (NaN for (t, p)); and the core's state of a SteamState.
SteamState steamState(StatePair pair, const State& s, double t, double p, double given);
State coreState(const SteamState& state);

} // namespace boilerfn::if97
