// States (t in °C, p in MPa) of each region of the (t, p) classification, six to a region,
// cycled by the benchmarks; and a group from the bands where the volume iteration misses the
// physical root and the bracketed search takes over.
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
    TpRegion region; // regionTP of every state, the last group excepted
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

inline constexpr TpGroup kTpGroups[] = {
    kRegion1States,
    {   "region 21",
      TpRegion::steam21,
      {{371.5, 21.44}, {372, 21.6}, {372.5, 21.75}, {373, 21.85}, {373.5, 22.05}, {374, 22.11}}},
    kRegion22States,
    {   "region 23",
      TpRegion::steam23,
      {{400, 25}, {450, 30}, {376, 22.5}, {500, 40}, {380, 23}, {420, 28}}                     },
    {   "region 31",
      TpRegion::dense31,
      {{360, 20}, {345, 18}, {350, 19}, {365, 20.5}, {341, 16}, {370, 21.3}}                   },
    {   "region 32",
      TpRegion::dense32,
      {{360, 22}, {360, 25}, {373, 22}, {400, 50}, {500, 100}, {345, 40}}                      },
    {    "region 4",
      TpRegion::hot4,
      {{600, 10}, {700, 50}, {800, 100}, {560, 1}, {650, 30}, {750, 0.1}}                      },
    {"mended bands",
      TpRegion::none,
      {{600, 99.9}, {560, 90}, {374.5, 22.3}, {340.5, 20.2}, {345, 21}, {340.01, 95}}          },
};

// Whether every state of the group lies in its region (the mended group is mixed).
inline bool inItsRegion(const TpGroup& group) {
    if (group.region == TpRegion::none)
        return true;
    for (const TpState& s : group.states)
        if (regionTP(reducedTemperature(s.t), reducedPressure(s.p)) != group.region)
            return false;
    return true;
}

} // namespace boilerfn::bench
