// The hot-steam equation of the water and steam core: the reduced Helmholtz function of steam
// above 550 °C up to 800 °C,
// psi = psi0(theta) - K theta ln chi + K sum over k = 2..6 of [chi^(1-k) / (k - 1)] Bk(theta)
//     + Ex [K theta sum of Gj chi^-j / j - 0.001732515 u sum of Hj chi^-j],
// Bk(theta) = sum over m = 0..6 of D(k,m) theta^(1-m), u = 6.473 theta - 8.2315, Ex = exp(-u^2).
#pragma once

#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Steam above 550 °C up to 800 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double hotSteamEq(double theta, double chi, Property property);

// The terms of hotSteamEq that depend on theta alone, prepared once for one isotherm, as
// SteamIsotherm is for steamEq.
struct HotIsotherm {
    double theta;
    double gasTheta; // K theta
    double u;        // 6.473 theta - 8.2315
    double ex;       // exp(-u^2)
    double b[5];     // B2(theta) .. B6(theta)
};
HotIsotherm hotIsotherm(double theta);
double hotPressure(const HotIsotherm& isotherm, double chi);
double hotProperty(const HotIsotherm& isotherm, double chi, Property property);

} // namespace boilerfn
