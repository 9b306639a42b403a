// Count of the region-equation evaluations of the water and steam core, for the benchmark.
// Only the benchmark's own build of the core defines BOILERFN_COUNT_EVALUATIONS; in every
// other build countEquationEvaluation() is empty and no counter exists.
#pragma once

#ifdef BOILERFN_COUNT_EVALUATIONS
#include <cstdint>
#endif

#include "numeric/lanes.hpp"

namespace boilerfn {

#ifdef BOILERFN_COUNT_EVALUATIONS
// Evaluations of liquidEq, steamEq, denseEq and hotSteamEq (one per property asked, the pressure
// kernels of an isotherm included) on this thread since it started.
inline thread_local std::uint64_t equationEvaluations = 0;

inline void countEquationEvaluation() {
    ++equationEvaluations;
}
#else
inline void countEquationEvaluation() {}
#endif

inline namespace BOILERFN_LANE_NAMESPACE {
// The count of an evaluation on the lane type T: the scalar evaluations alone (the lane code
// is no part of the benchmark's counted core).
template <class T> void countEvaluation() {
    if constexpr (laneCount<T> == 1)
        countEquationEvaluation();
}
} // namespace BOILERFN_LANE_NAMESPACE

} // namespace boilerfn
