#include "heat/temperature_difference.hpp"

#include <cmath>

#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kInitialFactor = 0.75;
constexpr double kFactorTolerance = 0.001;
constexpr int kFactorEvaluations = 500;
constexpr double kPi = 3.1415927; // as the correlation states it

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
    double f = kInitialFactor;
    for (int k = 1; k <= kFactorEvaluations; ++k) {
        const double previous = f;
        f = nextCorrectionFactor(n, p, r, previous);
        if (absValue(f - previous) <= kFactorTolerance)
            break;
    }
    return f;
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
