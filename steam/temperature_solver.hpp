// The temperature of a (p, h) or (p, s) state from its classification: the reduced
// temperature at which the equation of its region has the given property at the given
// pressure.
#pragma once

#include "steam/isobar.hpp"
#include "steam/ph_classification.hpp"

namespace boilerfn {

// Reduced temperature of (isobar.beta(), q) in the class c of (beta, q) (q of c.mode): the
// saturation temperature c.satTheta for a wet state, kUndefined outside the formulation,
// and otherwise a temperature within 0.001 of a root of the region's equation.
double solveTheta(Isobar& isobar, double q, const PhClass& c);

// Classification and solution in one: the reduced temperature of (beta, eta) or
// (beta, sigma).
double thetaPH(double beta, double eta);
double thetaPS(double beta, double sigma);

} // namespace boilerfn
