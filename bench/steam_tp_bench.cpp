// ns per call of the (t, p) property routines behind h_tp, v_tp, s_tp and Cp, for states
// cycled from each region of the formulation, and for states of the bands where the volume
// iteration misses the physical root and the bracketed search takes over.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "steam/regions.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"

namespace boilerfn {
namespace {

struct State {
    double t; // °C
    double p; // MPa
    std::int32_t code;
};

struct StateGroup {
    const char* name;
    State states[6];
};

const StateGroup kGroups[] = {
    {    "region 1",
     {{20, 0.101325, kRegion1},
     {100, 1, kRegion1},
     {200, 5, kRegion1},
     {300, 10, kRegion1},
     {50, 50, kRegion1},
     {250, 100, kRegion1}}     },
    {   "region 21",
     {{371.5, 21.44, kRegion21},
     {372, 21.6, kRegion21},
     {372.5, 21.75, kRegion21},
     {373, 21.85, kRegion21},
     {373.5, 22.05, kRegion21},
     {374, 22.11, kRegion21}}  },
    {   "region 22",
     {{300, 1, kRegion22},
     {400, 10, kRegion22},
     {100, 0.01, kRegion22},
     {540, 13.5, kRegion22},
     {200, 1, kRegion22},
     {374.12, 22.1, kRegion22}}},
    {   "region 23",
     {{400, 25, kRegion23},
     {450, 30, kRegion23},
     {376, 22.5, kRegion23},
     {500, 40, kRegion23},
     {380, 23, kRegion23},
     {420, 28, kRegion23}}     },
    {   "region 31",
     {{360, 20, kRegion31},
     {345, 18, kRegion31},
     {350, 19, kRegion31},
     {365, 20.5, kRegion31},
     {341, 16, kRegion31},
     {370, 21.3, kRegion31}}   },
    {   "region 32",
     {{360, 22, kRegion32},
     {360, 25, kRegion32},
     {373, 22, kRegion32},
     {400, 50, kRegion32},
     {500, 100, kRegion32},
     {345, 40, kRegion32}}     },
    {    "region 4",
     {{600, 10, kRegion4},
     {700, 50, kRegion4},
     {800, 100, kRegion4},
     {560, 1, kRegion4},
     {650, 30, kRegion4},
     {750, 0.1, kRegion4}}     },
    {"mended bands",
     {{600, 99.9, kRegion4},
     {560, 90, kRegion4},
     {374.5, 22.3, kRegion23},
     {340.5, 20.2, kRegion31},
     {345, 21, kRegion31},
     {340.01, 95, kRegion32}}  },
};

template <double (*routine)(double, double)>
void cycleStates(benchmark::State& state, const StateGroup* group) {
    for (const State& s : group->states)
        if (regionTP(reducedTemperature(s.t), reducedPressure(s.p)) != s.code) {
            state.SkipWithError("state outside its region");
            return;
        }
    std::size_t i = 0;
    for (auto _ : state) {
        const State& s = group->states[i];
        benchmark::DoNotOptimize(routine(s.t, s.p));
        i = i + 1 == 6 ? 0 : i + 1;
    }
}

template <double (*routine)(double, double)> void registerRoutine(const char* name) {
    for (const StateGroup& group : kGroups) {
        const std::string label = std::string(name) + "/" + group.name;
        benchmark::RegisterBenchmark(label.c_str(), cycleStates<routine>, &group);
    }
}

const bool registered = [] {
    registerRoutine<enthalpyTP>("h_tp enthalpyTP");
    registerRoutine<volumeTP>("v_tp volumeTP");
    registerRoutine<entropyTP>("s_tp entropyTP");
    registerRoutine<cpTP>("Cp cpTP");
    return true;
}();

} // namespace
} // namespace boilerfn
