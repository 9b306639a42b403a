#include "steam/if97/boundary23.hpp"

#include <cmath>

namespace boilerfn::if97 {
namespace {

// Table 1: the coefficients n₁ to n₅ of Eqs. (5) and (6) (π = p/1 MPa, θ = T/1 K).
constexpr double n[] = {
    0.0, // (the release numbers them from 1)
    0.34805185628969e3,
    -0.11671859879975e1,
    0.10192970039326e-2,
    0.57254459862746e3,
    0.13918839778870e2,
};

} // namespace

double boundary23Pressure(double T) {
    return n[1] + n[2] * T + n[3] * T * T;
}

double boundary23Temperature(double p) {
    return n[4] + std::sqrt((p - n[5]) / n[3]);
}

} // namespace boilerfn::if97
