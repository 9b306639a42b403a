// ns per call of the inverse routines behind t_ph, s_ph, t_ps, h_ps and p_tv, for states
// cycled within each region of the (p, h) and (p, s) classifications, and one state of each
// region of the (t, v) classification; and of eight properties read from one (p, h) state.
#include <string>

#include "bench/bench_support.hpp"
#include "bench/states.hpp"
#include "steam/inverse.hpp"
#include "steam/ph_classification.hpp"
#include "steam/saturated_states.hpp"
#include "steam/single_phase.hpp"

namespace boilerfn::bench {
namespace {

// States of one (p, h) and (p, s) region: single-phase states given by (t, p), wet states
// by their pressure at dryness 0.5 (t unused).
struct InverseGroup {
    const char* name;
    PhRegion region; // of both regionPH and regionPS
    bool wet;
    TpState states[kGroupSize];
};

constexpr InverseGroup kInverseGroups[] = {
    {"region 11",
     PhRegion::liquid11,
     false,                           {{20, 0.1}, {100, 1}, {150, 2}, {250, 5}, {300, 10}, {200, 14}}                            },
    {"region 12",
     PhRegion::liquid12,
     false,                         {{200, 16}, {20, 100}, {100, 50}, {300, 30}, {50, 20}, {330, 25}}                            },
    {"region 21",
     PhRegion::steam21,
     false, {{371.5, 21.44}, {372, 21.6}, {372.5, 21.75}, {373, 21.85}, {373.5, 22.05}, {374, 22.11}}                            },
    {"region 22",
     PhRegion::steam22,
     false,                   {{300, 1}, {400, 10}, {100, 0.01}, {540, 13.5}, {200, 1}, {400, 22.05}}                            },
    {"region 23",
     PhRegion::steam23,
     false,                      {{400, 25}, {450, 30}, {376, 22.5}, {500, 40}, {380, 23}, {420, 28}}                            },
    {"region 31",
     PhRegion::dense31,
     false,                    {{345, 20}, {360, 20}, {350, 19}, {365, 20.5}, {341, 16}, {370, 21.3}}                            },
    {"region 32",
     PhRegion::dense32,
     false,                     {{360, 21.9}, {360, 25}, {373, 22}, {400, 50}, {500, 100}, {345, 40}}                            },
    { "region 4",
     PhRegion::hot4,
     false,                       {{600, 10}, {700, 50}, {800, 100}, {560, 1}, {650, 30}, {750, 0.1}}                            },
    {    "wet 7", PhRegion::wet7, true,                                   {{0, 0.01}, {0, 0.1}, {0, 1}, {0, 5}, {0, 10}, {0, 14}}},
    {    "wet 6", PhRegion::wet6, true,                                    {{0, 15}, {0, 16}, {0, 17}, {0, 18}, {0, 19}, {0, 21}}},
    {    "wet 5",
     PhRegion::wet5,
     true,                         {{0, 21.45}, {0, 21.6}, {0, 21.7}, {0, 21.8}, {0, 21.9}, {0, 22}}                             },
};

// The state's enthalpy (J/kg) or entropy (J/(kg·K)).
double propertyOf(const InverseGroup& group, const TpState& s, bool byEntropy) {
    if (!group.wet)
        return byEntropy ? entropyTP(s.t, s.p) : enthalpyTP(s.t, s.p);
    const double ts = satTemperature(s.p);
    return byEntropy ? 0.5 * (satLiquidEntropy(ts) + satVapourEntropy(ts))
                     : 0.5 * (satLiquidEnthalpy(ts) + satVapourEnthalpy(ts));
}

template <double (*routine)(double, double), bool byEntropy>
void cycleGroup(benchmark::State& state, const InverseGroup* group) {
    double p[kGroupSize];
    double q[kGroupSize];
    for (int i = 0; i < kGroupSize; ++i) {
        p[i] = group->states[i].p;
        q[i] = propertyOf(*group, group->states[i], byEntropy);
        const double beta = reducedPressure(p[i]);
        const PhRegion region = byEntropy ? regionPS(beta, q[i] / kEntropyScale)
                                          : regionPH(beta, q[i] / kEnthalpyScale);
        if (region != group->region) {
            state.SkipWithError("state outside its region");
            return;
        }
    }
    cycle(state, kGroupSize, [&](std::size_t i) { return routine(p[i], q[i]); });
}

// The state of (p, h) and eight of its properties: t, h, s, v, x, cp, viscosity and
// conductivity (each the routine of that property, for one solve).
double eightProperties(double p, double h) {
    const SteamState s = statePH(p, h);
    return temperature(s) + enthalpy(s) + entropy(s) + volume(s) + dryness(s) + cp(s) +
           viscosity(s) + conductivity(s);
}

template <double (*routine)(double, double), bool byEntropy>
void registerRoutine(const char* name) {
    for (const InverseGroup& group : kInverseGroups) {
        const std::string label = std::string(name) + "/" + group.name;
        benchmark::RegisterBenchmark(label.c_str(), cycleGroup<routine, byEntropy>, &group);
    }
}

// (t in °C, v in m³/kg) states of each (t, v) region.
struct TvState {
    double t, v;
    const char* region;
};

constexpr TvState kTvStates[] = {
    {100, 0.001043, "region 1"},
    {300,    0.258, "region 2"},
    {360, 0.001823, "region 3"},
    {600,   0.0383, "region 4"},
    {373, 0.002536,    "wet 5"},
    {360,  0.00317,    "wet 6"},
    {100,      1.0,    "wet 7"},
};

void pressureFromTemperatureAndVolume(benchmark::State& state, const TvState* s) {
    cycle(state, 1, [s](std::size_t) { return pressureTV(s->t, s->v); });
}

const bool registered = [] {
    registerRoutine<temperaturePH, false>("t_ph temperaturePH");
    registerRoutine<entropyPH, false>("s_ph entropyPH");
    registerRoutine<temperaturePS, true>("t_ps temperaturePS");
    registerRoutine<enthalpyPS, true>("h_ps enthalpyPS");
    registerRoutine<eightProperties, false>("state statePH, 8 properties");
    for (const TvState& s : kTvStates) {
        const std::string label = std::string("p_tv pressureTV/") + s.region;
        benchmark::RegisterBenchmark(label.c_str(), pressureFromTemperatureAndVolume, &s);
    }
    return true;
}();

} // namespace
} // namespace boilerfn::bench
