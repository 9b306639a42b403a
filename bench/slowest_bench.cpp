// ns per call of the slowest calls that a fuzzing campaign over the host interface found,
// each on its own: states next to the critical point where the volume iteration creeps
// for its full cap, and arguments that leave an iteration without a result.
#include "bench/bench_support.hpp"
#include "boilerfn/boilerfn.hpp"

namespace boilerfn::bench {
namespace {

// The coal of the examples: W, A, C, H, O, S, N and the carried-over ash fraction.
constexpr double kCoal[9] = {8, 0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
constexpr double kNaN = __builtin_nan("");

template <class Call> void single(benchmark::State& state, Call call) {
    cycle(state, 1, [&call](std::size_t) { return call(); });
}

const bool registered = [] {
    // Arguments as the user functions pass them on: kJ turned into J.
    benchmark::RegisterBenchmark(
        "slowest Visc_ph(22.172999894973859, 1995.4094465016862)", [](benchmark::State& s) {
            single(s, [] { return viscosityPH(22.172999894973859, 1995.4094465016862e3); });
        });
    benchmark::RegisterBenchmark(
        "slowest FindtKpBis(3.71, 0.001, -2455.18, 22.2, 550, 374, 20, -289.96, coal)",
        [](benchmark::State& s) {
            single(s, [] {
                return findFurnaceExitTemperature(3.71, 0.001, -2455.18, 22.2, 550, 374, 20,
                                                  -289.96, kCoal);
            });
        });
    benchmark::RegisterBenchmark("slowest Alfa2(590, 95.9, nan, nan)", [](benchmark::State& s) {
        single(s, [] { return alphaConvWater(590, 95.9, kNaN, kNaN); });
    });
    benchmark::RegisterBenchmark(
        "slowest h_ps(22.060306462281819, 4.5766001345645098)", [](benchmark::State& s) {
            single(s, [] { return enthalpyPS(22.060306462281819, 4.5766001345645098e3); });
        });
    benchmark::RegisterBenchmark(
        "slowest s_ph(22.060312925205832, 2193.8351781446887)", [](benchmark::State& s) {
            single(s, [] { return entropyPH(22.060312925205832, 2193.8351781446887e3); });
        });
    benchmark::RegisterBenchmark("slowest Cp(374.21, 22.17)", [](benchmark::State& s) {
        single(s, [] { return cpTP(374.21, 22.17); });
    });
    benchmark::RegisterBenchmark(
        "slowest t_ps(22.173981970040931, 4.2684173393519377)", [](benchmark::State& s) {
            single(s, [] { return temperaturePS(22.173981970040931, 4.2684173393519377e3); });
        });
    return true;
}();

} // namespace
} // namespace boilerfn::bench
