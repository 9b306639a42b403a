#include "steam/liquid_equation.hpp"

namespace boilerfn {

double liquidEq(double theta, double beta, Property property) {
    return liquidEq<double>(theta, beta, property);
}

} // namespace boilerfn
