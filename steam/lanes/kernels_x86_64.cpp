// The lane sets of an x86-64 build: SSE2 on every CPU, AVX2 where the CPU has it.
#include "steam/lanes/batch_kernels.hpp"

namespace boilerfn {

const BatchKernels* batchKernels(LaneSet set) {
    if (!runsLaneSet(set))
        return nullptr;
    switch (set) {
    case LaneSet::sse2:
        return &lanes_sse2::kBatchKernels;
    case LaneSet::avx2:
        return &lanes_avx2::kBatchKernels;
    default:
        return nullptr;
    }
}

} // namespace boilerfn
