// Friction factors of single-phase flow in a tube: the Darcy factor of the Colebrook equation
// and the friction coefficients per unit length of tube built on it (declared in the public
// header), its residual, and the Churchill factor that the two-phase multipliers use.
#pragma once

#include "boilerfn/hydraulics.hpp"

namespace boilerfn {

// Residual 1/√λ + 2 log10(2.51 / (Re √λ) + eps / (3.71 d)) of the Colebrook equation at the
// trial Darcy factor lambda, for the Reynolds number Re and the roughness eps of a tube of
// inner diameter d. It is zero at the friction factor and falls as lambda grows.
double colebrookResidual(double lambda, double Re, double d, double eps);

// Fanning friction factor of Churchill's correlation at the Reynolds number Re for the
// roughness eps of a tube of inner diameter d, laminar, transitional and turbulent.
double churchillFriction(double Re, double d, double eps);

} // namespace boilerfn
