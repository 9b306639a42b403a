// ns per call of the (t, p) property routines behind h_tp, v_tp, s_tp and Cp, for states
// cycled from each region of the formulation.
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
};

struct RegionStates {
    std::int32_t code;
    State states[6];
};

const RegionStates kRegions[] = {
    { kRegion1,{{20, 0.101325}, {100, 1}, {200, 5}, {300, 10}, {50, 50}, {250, 100}}               },
    {kRegion21,
     {{371.5, 21.44}, {372, 21.6}, {372.5, 21.75}, {373, 21.85}, {373.5, 22.05}, {374, 22.11}}},
    {kRegion22,      {{300, 1}, {400, 10}, {100, 0.01}, {540, 13.5}, {200, 1}, {374.12, 22.1}}},
    {kRegion23,         {{400, 25}, {450, 30}, {374.5, 22.3}, {500, 40}, {380, 23}, {420, 28}}},
    {kRegion31,         {{360, 20}, {345, 18}, {350, 19}, {365, 20.5}, {341, 16}, {370, 21.3}}},
    {kRegion32,            {{360, 22}, {360, 25}, {373, 22}, {400, 50}, {500, 100}, {345, 40}}},
    { kRegion4,            {{600, 10}, {700, 50}, {800, 100}, {560, 1}, {650, 30}, {750, 0.1}}},
};

template <double (*routine)(double, double)>
void cycleStates(benchmark::State& state, const RegionStates* region) {
    for (const State& s : region->states)
        if (regionTP(reducedTemperature(s.t), reducedPressure(s.p)) != region->code) {
            state.SkipWithError("state outside its region");
            return;
        }
    std::size_t i = 0;
    for (auto _ : state) {
        const State& s = region->states[i];
        benchmark::DoNotOptimize(routine(s.t, s.p));
        i = i + 1 == 6 ? 0 : i + 1;
    }
}

template <double (*routine)(double, double)> void registerRoutine(const char* name) {
    for (const RegionStates& region : kRegions) {
        const std::string label = std::string(name) + "/region " + std::to_string(region.code);
        benchmark::RegisterBenchmark(label.c_str(), cycleStates<routine>, &region);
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
