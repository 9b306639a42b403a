// The compressed-liquid equation of the water and steam core: sub-region 1 of "The 1967 IFC
// Formulation for Industrial Use" (International Formulation Committee, 1967), the reduced
// Gibbs function zeta(theta, beta) with its coefficients A0..A22 and a1..a12, extended by the
// two terms A23 and A24.
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Compressed liquid (theta, beta): mode 1 (kModeVolume) chi = d zeta / d beta, 2 sigma =
// -d zeta / d theta, 3 eta = zeta - theta d zeta / d theta. Needs
// 1.72 Y^2 - 2 a4 theta + 2 a5 beta >= 0 and Z > 0 (true up to about 340 °C).
double liquidEq(double theta, double beta, int mode);

} // namespace boilerfn
