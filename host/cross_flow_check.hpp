// The host's check of a cross-flow heat exchanger, made before its correction factor or
// log-mean difference is computed: R = (t2 - t1) / (tsp1 - tsp2) and
// P = (tsp1 - tsp2) / (tsp1 - t1) of the hot stream (inlet tsp1, outlet tsp2) and the heated
// stream (inlet t1, outlet t2), temperatures in °C.
#pragma once

#include <cstdint>

#include "host/adapter.hpp"

namespace boilerfn::host {

// With R <= 1, P > 1 is refused (code 11); with R > 1, P > 1/R (code 12). The bounds
// themselves pass.
std::int32_t crossFlowRatioCheck(double tsp1, double tsp2, double t1, double t2);

// A cross-flow routine behind its user function: computed only where the check passes.
template <double (*routine)(double, double, double, double, double)>
Checked<kRatioBelowOne, kRatioAboveOne> ratioChecked(double n, double tsp1, double tsp2, double t1,
                                                     double t2) {
    const std::int32_t code = crossFlowRatioCheck(tsp1, tsp2, t1, t2);
    if (code != kSuccess)
        return {code, kUndefined};
    return {kSuccess, routine(n, tsp1, tsp2, t1, t2)};
}

} // namespace boilerfn::host
