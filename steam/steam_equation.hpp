// The steam equation of the water and steam core: the reduced Helmholtz function of steam and
// low-density fluid up to 550 °C,
// psi = psi0(theta) - K theta ln chi + K theta sum of Bi chi^-i + sum over j = 1..7 of fj(theta)
// Pj(y), y = 0.43 - 0.315457413 / chi.
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Steam and low-density fluid up to 550 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double steamEq(double theta, double chi, Property property);

// The terms of steamEq that depend on theta alone, prepared once for the evaluations along
// one isotherm (a volume iteration, the property at its result):
// steamPressure(steamIsotherm(theta), chi) is steamEq(theta, chi, Property::pressure) bit
// for bit, and
// steamProperty(steamIsotherm(theta), chi, property) is steamEq(theta, chi, property).
struct SteamIsotherm {
    double theta;
    double gasTheta;     // K theta
    double f[7];         // temperature functions f1..f7
    double df[7];        // their derivatives in theta
    double fEnthalpy[7]; // fj - theta fj'
};
SteamIsotherm steamIsotherm(double theta);
double steamPressure(const SteamIsotherm& isotherm, double chi);
double steamProperty(const SteamIsotherm& isotherm, double chi, Property property);

} // namespace boilerfn
