// ns per call of the inverse routines behind t_ph, t_ps, h_ps and p_tv, one benchmark per
// state, the states taken from every region of the (p, h), (p, s) and (t, v)
// classifications.
#include <benchmark/benchmark.h>

#include <string>

#include "steam/inverse.hpp"
#include "steam/single_phase.hpp"

namespace boilerfn {
namespace {

// Single-phase states (t in °C, p in MPa) of each (p, h) and (p, s) region, and the region.
struct TpState {
    double t, p;
    const char* region;
};

constexpr TpState kTpStates[] = {
    {100,     1, "11"},
    {200,    16, "12"},
    {373, 21.85, "21"},
    {300,     1, "22"},
    {400,    25, "23"},
    {345,    20, "31"},
    {360,  21.9, "32"},
    {600,    10,  "4"},
    {700,    50,  "4"},
};

// Wet states (p in MPa, h in J/kg, s in J/(kg·K)) of zones 7, 6 and 5.
struct WetState {
    double p, h, s;
    const char* region;
};

constexpr WetState kWetStates[] = {
    {   1, 2000e3, 4000, "7"},
    {  15, 2000e3, 4300, "6"},
    {21.8, 2000e3, 4300, "5"}
};

// (t in °C, v in m³/kg) states of each (t, v) region.
struct TvState {
    double t, v;
    const char* region;
};

constexpr TvState kTvStates[] = {
    {100, 0.001043, "1"},
    {300,    0.258, "2"},
    {360, 0.001823, "3"},
    {600,   0.0383, "4"},
    {373, 0.002536, "5"},
    {360,  0.00317, "6"},
    {100,      1.0, "7"},
};

template <double (*routine)(double, double), bool byEntropy>
void fromPressureAndProperty(benchmark::State& state) {
    const auto& s = kTpStates[state.range(0)];
    const double q = byEntropy ? entropyTP(s.t, s.p) : enthalpyTP(s.t, s.p);
    for (auto _ : state)
        benchmark::DoNotOptimize(routine(s.p, q));
    state.SetLabel(std::string("region ") + s.region);
}

template <double (*routine)(double, double), bool byEntropy>
void fromWetState(benchmark::State& state) {
    const auto& s = kWetStates[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(routine(s.p, byEntropy ? s.s : s.h));
    state.SetLabel(std::string("wet ") + s.region);
}

void pressureFromTemperatureAndVolume(benchmark::State& state) {
    const auto& s = kTvStates[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(pressureTV(s.t, s.v));
    state.SetLabel(std::string("region ") + s.region);
}

constexpr int kTpCount = sizeof kTpStates / sizeof kTpStates[0];
constexpr int kWetCount = sizeof kWetStates / sizeof kWetStates[0];
constexpr int kTvCount = sizeof kTvStates / sizeof kTvStates[0];

BENCHMARK(fromPressureAndProperty<temperaturePH, false>)->Name("t_ph")->DenseRange(0, kTpCount - 1);
BENCHMARK(fromWetState<temperaturePH, false>)->Name("t_ph/wet")->DenseRange(0, kWetCount - 1);
BENCHMARK(fromPressureAndProperty<temperaturePS, true>)->Name("t_ps")->DenseRange(0, kTpCount - 1);
BENCHMARK(fromWetState<temperaturePS, true>)->Name("t_ps/wet")->DenseRange(0, kWetCount - 1);
BENCHMARK(fromPressureAndProperty<enthalpyPS, true>)->Name("h_ps")->DenseRange(0, kTpCount - 1);
BENCHMARK(fromWetState<enthalpyPS, true>)->Name("h_ps/wet")->DenseRange(0, kWetCount - 1);
BENCHMARK(pressureFromTemperatureAndVolume)->Name("p_tv")->DenseRange(0, kTvCount - 1);

} // namespace
} // namespace boilerfn
