// A state of water and steam, solved once from the pair of variables it is given by, and its
// properties, each read from the state without solving it again. Units as in steam.hpp:
// t in °C, p in MPa, v in m³/kg, h in J/kg, s and cp in J/(kg·K), viscosity in Pa·s,
// conductivity in W/(m·K).
//
//   const boilerfn::SteamState s = boilerfn::statePH(13.5, 3.438e6);
//   const double t = temperature(s), v = volume(s), mu = viscosity(s); // one solve
//
// Every property of a state is, to the bit, what the routine of that property in steam.hpp
// gives for the variables the state was given by: temperature(statePH(p, h)) is
// temperaturePH(p, h), entropy(stateTP(t, p)) is entropyTP(t, p), and so on (the table in
// docs/cpp_api.md). A property that no routine takes from that pair is the routine of the
// state's own temperature and pressure: cp(s) is cpTP(temperature(s), pressure(s)) for any
// state, conductivity(s) is conductivityTP(temperature(s), pressure(s)).
#pragma once

#include <cstdint>

namespace boilerfn {

// The pair of variables a state is given by.
enum class StatePair : std::int32_t { tp, ph, ps, tv };

// The phase of a state: one phase on the liquid side (compressed liquid and the dense fluid
// the formulation treats as liquid-like), one phase on the vapour side (steam, hot steam and
// the light supercritical fluid), wet steam, or none (outside the formulation).
enum class Phase : std::int32_t { none, liquid, vapour, wet };

// One single-phase point of the steam core: the equation of the core that serves it (0 for
// none) and the reduced temperature, pressure and volume it is evaluated at, each core in its
// own reducing constants (the library's own formulation: theta = T / 647.3 K,
// beta = p / 22.12 MPa, chi = v / 0.00317 m³/kg). The equation takes two of them, the others
// follow from it: the library's liquid equation takes (theta, beta), and its chi is NaN; its
// other equations take (theta, chi), and beta is the state's pressure where the state has one.
struct SteamPoint {
    std::int32_t equation;
    double theta;
    double beta;
    double chi;
};

// A state as stateTP, statePH, statePS and stateTV return it. The fields belong to the core
// that solved it; read the state through the functions below.
struct SteamState {
    StatePair pair;
    Phase phase;
    std::int32_t region; // the core's region of the state (its classification's code; 0: none)
    double t;            // °C, given or solved
    double p;            // MPa, given or solved
    double given;        // the pair's other variable as given (h, s or v); NaN for (t, p)
    // One phase: the state. Wet steam: no equation, the state's temperature and pressure and
    // the volume of the mixture.
    SteamPoint point;
    // Wet steam: the dryness by which the state mixes its saturated liquid and vapour, and
    // those two points; NaN and no equation for one phase.
    double x;
    SteamPoint liquid;
    SteamPoint vapour;
};

// The state of (t, p) (always one phase), of (p, h), of (p, s) and of (t, v), with the ranges
// and the NaN of the routines of those pairs in steam.hpp: a state outside the formulation
// has Phase::none and NaN properties.
SteamState stateTP(double t, double p);
SteamState statePH(double p, double h);
SteamState statePS(double p, double s);
SteamState stateTV(double t, double v);

inline double temperature(const SteamState& state) { // °C
    return state.t;
}
inline double pressure(const SteamState& state) { // MPa
    return state.p;
}
double volume(const SteamState& state);   // m³/kg
double enthalpy(const SteamState& state); // J/kg
double entropy(const SteamState& state);  // J/(kg·K)

// Isobaric specific heat capacity, J/(kg·K): cpTP at the state's temperature and pressure.
double cp(const SteamState& state);

// Dryness fraction against the saturated states at the saturation temperature of the
// state's pressure, not clamped (below 0 for water, above 1 for superheated steam, -999 at
// and above 22.12 MPa): drynessPS of a state given by (p, s), drynessPH of the state's
// pressure and enthalpy for every other.
double dryness(const SteamState& state);

// Dynamic viscosity, Pa·s: of a state given by (t, p) viscosityTP; of any other, where its
// dryness lies in [0, 1], the dryness-weighted mean of the saturated viscosities at its
// temperature, and otherwise the viscosity of its temperature and pressure as one phase (for
// a state given by (p, h) this is viscosityPH).
double viscosity(const SteamState& state);

// Thermal conductivity, W/(m·K): conductivityTP at the state's temperature and pressure.
double conductivity(const SteamState& state);

} // namespace boilerfn
