// Logarithmic mean temperature differences of counterflow and parallel flow, and the
// correction factor F of cross flow by the fixed-point iteration of the cross-flow
// correlation: F from the number of transfer units it implies for the effectiveness P and
// the ratio R, through the shape function of the reduced number of transfer units Y, from
// F = 0.75 until a step changes F by 0.001 at most (500 steps at most).

#include "heat/temperature_difference.hpp"

#include <cmath>

#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kInitialFactor = 0.75;
constexpr double kFactorTolerance = 0.001;
constexpr int kFactorEvaluations = 500;
constexpr double kPi = 3.1415927; // pi to the eight digits of the correlation's shape function

// Log-mean of the end differences d1 and d2; their arithmetic mean when they are equal.
double logMeanDifference(double d1, double d2) {
    if (d1 == d2)
        return (d1 + d2) * 0.5;
    return (d2 - d1) / std::log(d2 / d1);
}

// Shape function of the cross-flow correlation in the reduced number of transfer units Y.
double crossShape(double y) {
    if (y <= 2.0)
        return std::pow(1.0 + 0.9 * (y * y), -0.15);
    return std::sqrt(kPi * y) / (y - 0.0625) - 1.0 / y;
}

// The factor that the current estimate f implies, for effectiveness p and ratio r.
double nextCorrectionFactor(double n, double p, double r, double f) {
    const double x =
        r == 1.0 ? p / ((1.0 - p) * f) : std::log((1.0 - p) / (1.0 - r * p)) / ((r - 1.0) * f);
    if (n > 1.0) {
        const double y = std::sqrt(r) * x / n;
        const double w = std::pow(1.0 + 0.63 * (y * y), -0.24);
        return (n - 1.0) * w / n + crossShape(y) / n;
    }
    const double y = (0.8 * r / (1.0 + r) + 0.6 * std::sqrt(r)) * x;
    return crossShape(y);
}

} // namespace

double crossCorrectionFactor(double n, double tsp1, double tsp2, double t1, double t2) {
    const double p = (tsp1 - tsp2) / (tsp1 - t1);
    const double r = ((t2 - t1) / (tsp1 - t1)) / p;
    auto next = [=](double f) { return nextCorrectionFactor(n, p, r, f); };
    return fixedPointEnd(next, kInitialFactor, kFactorTolerance, kFactorEvaluations).x;
}

double lmtdCross(double n, double tsp1, double tsp2, double t1, double t2) {
    return crossCorrectionFactor(n, tsp1, tsp2, t1, t2) * lmtdCounterflow(tsp1, tsp2, t1, t2);
}

double lmtdCounterflow(double tsp1, double tsp2, double t1, double t2) {
    return logMeanDifference(tsp1 - t2, tsp2 - t1);
}

double lmtdCoflow(double tsp1, double tsp2, double t1, double t2) {
    return logMeanDifference(tsp1 - t1, tsp2 - t2);
}

} // namespace boilerfn
