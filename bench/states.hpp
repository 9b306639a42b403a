// States (t in °C, p in MPa) of each region of the (t, p) classification, six to a region,
// cycled by the benchmarks; and groups from the bands of regions 4, 23, 31 and 32 where the
// volume iteration misses the physical root and the bracketed search takes over.
#pragma once

#include <cstdint>

#include "steam/region_tp.hpp"

namespace boilerfn::bench {

struct TpState {
    double t; // °C
    double p; // MPa
};

inline constexpr int kGroupSize = 6;

struct TpGroup {
    const char* name;
    TpRegion region; // regionTP of every state
    TpState states[kGroupSize];
};

inline constexpr TpGroup kRegion1States = {
    "region 1",
    TpRegion::liquid1,
    {{20, 0.101325}, {100, 1}, {200, 5}, {300, 10}, {50, 50}, {250, 100}}
};

inline constexpr TpGroup kRegion22States = {
    "region 22",
    TpRegion::steam22,
    {{300, 1}, {400, 10}, {100, 0.01}, {540, 13.5}, {200, 1}, {374.12, 22.1}}
};

// The mended bands: in region 4 the secant creeps off the root until it stalls (before, until
// its cap), in the others it ends off the branch.
inline constexpr TpGroup kMended4States = {
    "mended 4",
    TpRegion::hot4,
    {{600, 99.9},
            {596.55, 97.97},
            {592.76, 97.01},
            {592.48, 99.23},
            {572.66, 92.32},
            {553.36, 85.95}}
};
inline constexpr TpGroup kMended23States = {
    "mended 23",
    TpRegion::steam23,
    {{374.5, 22.3},
               {374.1, 22.17},
               {375, 22.42},
               {374.81, 22.36},
               {374.93, 22.41},
               {374.15, 22.15}}
};
inline constexpr TpGroup kMended31States = {
    "mended 31",
    TpRegion::dense31,
    {{340.5, 20.2}, {345, 21}, {340.49, 21.39}, {343.41, 20.88}, {347.41, 21.34}, {342.66, 21.29}}
};
inline constexpr TpGroup kMended32States = {
    "mended 32",
    TpRegion::dense32,
    {{340.01, 95},
               {340.02, 99.63},
               {340.01, 92.13},
               {340.02, 96},
               {340.02, 94.65},
               {340.03, 97.68}}
};

inline constexpr TpGroup kTpGroups[] = {
    kRegion1States,
    {"region 21",
      TpRegion::steam21,
      {{371.5, 21.44}, {372, 21.6}, {372.5, 21.75}, {373, 21.85}, {373.5, 22.05}, {374, 22.11}}},
    kRegion22States,
    {"region 23",
      TpRegion::steam23,
      {{400, 25}, {450, 30}, {376, 22.5}, {500, 40}, {380, 23}, {420, 28}}                     },
    {"region 31",
      TpRegion::dense31,
      {{360, 20}, {345, 18}, {350, 19}, {365, 20.5}, {341, 16}, {370, 21.3}}                   },
    {"region 32",
      TpRegion::dense32,
      {{360, 22}, {360, 25}, {373, 22}, {400, 50}, {500, 100}, {345, 40}}                      },
    { "region 4",
      TpRegion::hot4,
      {{600, 10}, {700, 50}, {800, 100}, {560, 1}, {650, 30}, {750, 0.1}}                      },
    kMended4States,
    kMended23States,
    kMended31States,
    kMended32States,
};

// Steam states for the transport properties, away from the critical point, and states next
// to it, where the conductivity's differences need many more evaluations.
inline constexpr TpGroup kSteamTransportStates = {
    "steam",
    TpRegion::steam22,
    {{300, 1}, {400, 10}, {100, 0.01}, {540, 13.5}, {200, 1}, {450, 20}}
};
inline constexpr TpGroup kNearCriticalStates = {
    "near critical",
    TpRegion::steam22,
    {{374.12, 22.1}, {374.2, 22.0}, {375, 22.1}, {376, 22.1}, {374.5, 21.9}, {380, 22.1}}
};

// Whether every state of the group lies in its region.
inline bool inItsRegion(const TpGroup& group) {
    for (const TpState& s : group.states)
        if (regionTP(reducedTemperature(s.t), reducedPressure(s.p)) != group.region)
            return false;
    return true;
}

} // namespace boilerfn::bench
