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

// A kernel over n states: their arguments, and their results (NaN where the scalar routine
// is to give the result).
using Kernel1 = void (*)(const double* a, double* out, std::size_t n);
using Kernel2 = void (*)(const double* a, const double* b, double* out, std::size_t n);

// The kernels of the routines that have lane code (nullptr: none).
struct BatchKernels {
    Kernel1 satPressure = nullptr;
    Kernel1 satTemperature = nullptr;
    Kernel1 satLiquidVolume = nullptr;
    Kernel1 satVapourVolume = nullptr;
    Kernel1 satLiquidEnthalpy = nullptr;
    Kernel1 satVapourEnthalpy = nullptr;
    Kernel1 satLiquidEntropy = nullptr;
    Kernel1 satVapourEntropy = nullptr;
    Kernel1 satLiquidCp = nullptr;
    Kernel1 satVapourCp = nullptr;
    Kernel2 volumeTP = nullptr;
    Kernel2 enthalpyTP = nullptr;
    Kernel2 entropyTP = nullptr;
    Kernel2 cpTP = nullptr;
    Kernel2 temperaturePS = nullptr;
    Kernel2 enthalpyPS = nullptr;
    Kernel2 volumePS = nullptr;
    Kernel2 drynessPS = nullptr;
    Kernel2 temperaturePH = nullptr;
    Kernel2 entropyPH = nullptr;
    Kernel2 volumePH = nullptr;
    Kernel2 drynessPH = nullptr;
    Kernel2 pressureTV = nullptr;
    Kernel2 entropyTV = nullptr;
    Kernel2 enthalpyTV = nullptr;
    Kernel1 satLiquidViscosity = nullptr;
    Kernel1 satVapourViscosity = nullptr;
    Kernel1 satLiquidConductivity = nullptr;
    Kernel1 satVapourConductivity = nullptr;
    Kernel2 viscosityTP = nullptr;
    Kernel2 conductivityTP = nullptr;
    Kernel2 viscosityPH = nullptr;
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
