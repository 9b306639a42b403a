// The compressed-liquid equation of the water and steam core: sub-region 1 of "The 1967 IFC
// Formulation for Industrial Use" (International Formulation Committee, 1967), the reduced
// Gibbs function zeta(theta, beta) with its coefficients A0..A22 and a1..a12, extended by the
// two terms A23 and A24.
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Compressed liquid (theta, beta): the volume chi = d zeta / d beta, the entropy
// sigma = -d zeta / d theta or the enthalpy eta = zeta - theta d zeta / d theta; NaN for the
// pressure. Needs 1.72 Y^2 - 2 a4 theta + 2 a5 beta >= 0 and Z > 0 (true up to about 340 °C).
double liquidEq(double theta, double beta, Property property);

} // namespace boilerfn
