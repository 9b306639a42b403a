// ns per call of the routines behind Visc, Lambda and Visc_ph, for states cycled through
// the regions of the formulation.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "steam/transport.hpp"

namespace {

struct StateTP {
    double t; // °C
    double p; // MPa
};

// One state of each region: 1, 21, 22, 23, 31, 32, 4.
constexpr StateTP kStatesTP[] = {
    {100.0,   1.0},
    {373.0, 21.85},
    {300.0,   1.0},
    {400.0,  25.0},
    {360.0,  20.0},
    {360.0,  22.0},
    {600.0,  10.0}
};
constexpr std::size_t kStateCountTP = sizeof kStatesTP / sizeof kStatesTP[0];

struct StatePH {
    double p; // MPa
    double h; // J/kg
};

// Compressed liquid, wet steam below and above 340 °C, superheated steam, supercritical
// fluid and hot steam.
constexpr StatePH kStatesPH[] = {
    {10.0, 1000e3},
    { 1.0, 2000e3},
    {18.0, 2000e3},
    {13.5, 3438e3},
    {25.0, 2500e3},
    {10.0, 3600e3}
};
constexpr std::size_t kStateCountPH = sizeof kStatesPH / sizeof kStatesPH[0];

template <double (*routine)(double, double)> void cycleTP(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const StateTP& s = kStatesTP[i++ % kStateCountTP];
        benchmark::DoNotOptimize(routine(s.t, s.p));
    }
}

void viscPH(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const StatePH& s = kStatesPH[i++ % kStateCountPH];
        benchmark::DoNotOptimize(boilerfn::viscosityPH(s.p, s.h));
    }
}

} // namespace

BENCHMARK(cycleTP<boilerfn::viscosityTP>)->Name("Visc");
BENCHMARK(cycleTP<boilerfn::conductivityTP>)->Name("Lambda");
BENCHMARK(viscPH)->Name("Visc_ph");
