/*
 * Evaluates the lane template for one scalar state.
 */
#include "steam/liquid_equation.hpp"

namespace boilerfn {

// Without the explicit template argument, this would call itself.
[[gnu::flatten]] double liquidEq(double theta, double beta, Property property) {
    return liquidEq<double>(theta, beta, property);
}

} // namespace boilerfn
