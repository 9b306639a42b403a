// The dense-fluid equation of the water and steam core: the reduced Helmholtz function of
// the dense fluid between 340 °C and 550 °C,
// psi = psi0(theta) + sum of Ek theta^(-25 k) - K theta ln chi + K theta sum of Bi chi^-i
//     + sum over j = 1..6 of fj(theta) Qj(y) + theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29),
// y = 0.43 - rho, y2 = 0.73 - rho, rho = 0.315457413 / chi.
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Dense fluid between 340 °C and 550 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double denseEq(double theta, double chi, Property property);

// The terms of denseEq that depend on theta alone, prepared once for one isotherm, as
// SteamIsotherm is for steamEq.
struct DenseIsotherm {
    double theta;
    double gasTheta;     // K theta
    double f[6];         // temperature functions f1..f6
    double df[6];        // their derivatives in theta
    double fEnthalpy[6]; // fj - theta fj'
    double theta200;     // theta^200
    double tailFactor;   // theta^-200
};
DenseIsotherm denseIsotherm(double theta);
double densePressure(const DenseIsotherm& isotherm, double chi);
double denseProperty(const DenseIsotherm& isotherm, double chi, Property property);

} // namespace boilerfn
