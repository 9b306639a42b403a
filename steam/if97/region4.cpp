#include "steam/if97/region4.hpp"

#include <cmath>

#include "steam/if97/constants.hpp"

namespace boilerfn::if97 {
namespace {

// Table 34: the coefficients n₁ to n₁₀ of Eqs. (29) to (31).
constexpr double n[] = {
    0.0, // (the release numbers them from 1)
    0.11670521452767e4,
    -0.72421316703206e6,
    -0.17073846940092e2,
    0.12020824702470e5,
    -0.32325550322333e7,
    0.14915108613530e2,
    -0.48232657361591e4,
    0.40511340542057e6,
    -0.23855557567849e0,
    0.65017534844798e3,
};

} // namespace

double saturationPressure(double T) {
    if (!(T >= kLowestTemperature && T <= kCriticalTemperature))
        return std::nan("");
    const double theta = T + n[9] / (T - n[10]);
    const double A = theta * theta + n[1] * theta + n[2];
    const double B = n[3] * theta * theta + n[4] * theta + n[5];
    const double C = n[6] * theta * theta + n[7] * theta + n[8];
    const double x = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    const double x2 = x * x;
    return x2 * x2;
}

double saturationTemperature(double p) {
    if (!(p >= kLowestSaturationPressure && p <= kCriticalPressure))
        return std::nan("");
    const double beta2 = std::sqrt(p); // β² = (p/1 MPa)^(1/2)
    const double beta = std::sqrt(beta2);
    const double E = beta2 + n[3] * beta + n[6];
    const double F = n[1] * beta2 + n[4] * beta + n[7];
    const double G = n[2] * beta2 + n[5] * beta + n[8];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    // Eq. (31), T = (n₁₀ + D - √((n₁₀ + D)² - 4 (n₉ + n₁₀ D))) / 2, with the radicand as
    // (D - n₁₀)² - 4 n₉: the same number without the cancellation of the two large terms.
    const double a = D - n[10];
    return 0.5 * (n[10] + D - std::sqrt(a * a - 4.0 * n[9]));
}

} // namespace boilerfn::if97
