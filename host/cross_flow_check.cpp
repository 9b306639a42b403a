#include "host/cross_flow_check.hpp"

namespace boilerfn::host {

std::int32_t crossFlowRatioCheck(double tsp1, double tsp2, double t1, double t2) {
    const double r = (t2 - t1) / (tsp1 - tsp2);
    const double p = (tsp1 - tsp2) / (tsp1 - t1);
    if (r <= 1.0 && p > 1.0)
        return kRatioBelowOne;
    if (r > 1.0 && p > 1.0 / r)
        return kRatioAboveOne;
    return kSuccess;
}

} // namespace boilerfn::host
