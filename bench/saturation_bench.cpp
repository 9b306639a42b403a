// ns per call of the saturation line behind pSat and tSat, and a fixed arithmetic kernel run
// beside the routines: its time follows the clock of the CPU alone, so that figures of runs
// at different clocks can be scaled to one another.
#include "bench/bench_support.hpp"
#include "bench/reference_kernel.hpp"
#include "bench/states.hpp"
#include "steam/saturation.hpp"

namespace boilerfn::bench {
namespace {

constexpr double kTemperatures[kGroupSize] = {0.01, 20, 100, 200, 300, 374};   // °C
constexpr double kPressures[kGroupSize] = {0.0006112, 0.01, 0.1, 1, 10, 22.1}; // MPa

void saturationPressure(benchmark::State& state) {
    cycle(state, kGroupSize, [](std::size_t i) { return satPressure(kTemperatures[i]); });
}

void saturationTemperature(benchmark::State& state) {
    cycle(state, kGroupSize, [](std::size_t i) { return satTemperature(kPressures[i]); });
}

// Repeated five times as often as the routines, so that with the repetitions interleaved its
// median follows the clock over the whole run.
BENCHMARK(referenceKernel)->Name("reference 1000 dependent integer additions")->Repetitions(25);
BENCHMARK(saturationPressure)->Name("pSat satPressure");
BENCHMARK(saturationTemperature)->Name("tSat satTemperature");

} // namespace
} // namespace boilerfn::bench
