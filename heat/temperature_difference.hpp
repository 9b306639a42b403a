// Mean temperature differences between the hot stream (flue gas, inlet tsp1, outlet tsp2)
// and the heated stream (inlet t1, outlet t2) of a heat exchanger, and the correction factor
// of cross flow. Temperatures in °C; the differences they give are in K.
#pragma once

#include "host/adapter.hpp"

namespace boilerfn {

// Cross-flow correction factor F (dimensionless) for n passes (n <= 1: a single pass),
// a fixed-point iteration on F stopped at a change of 0.001 or after 500 evaluations.
double crossCorrectionFactor(double n, double tsp1, double tsp2, double t1, double t2);

// Mean difference of cross flow: F times the counterflow log-mean difference, K.
double lmtdCross(double n, double tsp1, double tsp2, double t1, double t2);

// Log-mean difference of counterflow (end differences tsp1 - t2 and tsp2 - t1), K.
double lmtdCounterflow(double tsp1, double tsp2, double t1, double t2);

// Log-mean difference of parallel flow (end differences tsp1 - t1 and tsp2 - t2), K.
double lmtdCoflow(double tsp1, double tsp2, double t1, double t2);

// The host's check of a cross-flow case on R = (t2 - t1) / (tsp1 - tsp2) and
// P = (tsp1 - tsp2) / (tsp1 - t1): with R <= 1, P > 1 is refused (code 11); with R > 1,
// P > 1/R (code 12). The bounds themselves pass.
std::int32_t crossFlowRatioCheck(double tsp1, double tsp2, double t1, double t2);

// A cross-flow routine behind its user function: computed only where the check passes.
template <double (*routine)(double, double, double, double, double)>
host::Checked ratioChecked(double n, double tsp1, double tsp2, double t1, double t2) {
    const std::int32_t code = crossFlowRatioCheck(tsp1, tsp2, t1, t2);
    if (code != kSuccess)
        return {code, kUndefined};
    return {kSuccess, routine(n, tsp1, tsp2, t1, t2)};
}

} // namespace boilerfn
