// A build without lane code (32-bit Windows) or a core without lane kernels (IF97): the batch
// routines go state by state.
#include "steam/lanes/batch_kernels.hpp"

namespace boilerfn {

const BatchKernels* batchKernels(LaneSet) {
    return nullptr;
}

} // namespace boilerfn
