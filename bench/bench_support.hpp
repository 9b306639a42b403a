// Timing of a routine over a cycle of states, with the region-equation evaluations per call
// beside the time (counter "evals").
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "steam/evaluation_count.hpp"

namespace boilerfn::bench {

// Calls call(i) once per iteration, i cycling through 0 .. count - 1.
template <class Call> void cycle(benchmark::State& state, std::size_t count, Call&& call) {
    const std::uint64_t before = equationEvaluations;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(i));
        i = i + 1 == count ? 0 : i + 1;
    }
    const double evaluations = static_cast<double>(equationEvaluations - before);
    state.counters["evals"] = benchmark::Counter(evaluations, benchmark::Counter::kAvgIterations);
}

} // namespace boilerfn::bench
