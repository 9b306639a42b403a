// The reference kernel of the benchmarks, whose median gives the clock of a run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace boilerfn::bench {

// 1000 dependent integer additions: one cycle each on every x86-64 core, so about 1000
// cycles per call whatever the memory, the branch predictor or the latency of the floating-
// point units (a chain of multiplications costs 3 cycles each on some CPUs and 3.84 on
// others). The additions are written out in assembly, which the compiler cannot fold.
inline void referenceKernel(benchmark::State& state) {
    std::uint64_t step = 1;
    benchmark::DoNotOptimize(step);
    for (auto _ : state) {
        std::uint64_t x = 0;
        benchmark::DoNotOptimize(x);
        asm volatile(".rept 1000\n\tadd %1, %0\n\t.endr" : "+r"(x) : "r"(step));
        benchmark::DoNotOptimize(x);
    }
}

} // namespace boilerfn::bench
