// The batch routines of the library's own steam core in the lanes of a lane set: arrays of n
// states, one result per state, each with the bits of the scalar routine on that state or NaN
// where the state has left the lanes' common path (no region, a volume off the physical
// branch, ...); steam/batch.cpp hands every NaN result to the scalar routine, which gives it
// its bits. steam/lanes/batch_kernels.cpp is compiled once per lane set (cmake/lanes.cmake).
#pragma once

#include <cstddef>

#include "numeric/lane_set.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

struct BatchKernels {
    // The property of (t, p) in the unit of scale per reduced unit (volume, entropy or
    // enthalpy), as volumeTP, entropyTP and enthalpyTP.
    void (*propertyTP)(Property property, double scale, const double* t, const double* p,
                       double* out, std::size_t n);
    // cpTP.
    void (*cpTP)(const double* t, const double* p, double* out, std::size_t n);
};

// The kernels of a lane set, nullptr where this build has none or the CPU cannot run them
// (LaneSet::scalar always).
const BatchKernels* batchKernels(LaneSet set);

namespace lanes_sse2 {
extern const BatchKernels kBatchKernels;
}
namespace lanes_avx2 {
extern const BatchKernels kBatchKernels;
}

} // namespace boilerfn
