// Viscosity and thermal conductivity of water and steam: the IAPS equations for the viscosity
// (1975, without a critical enhancement) and for the thermal conductivity (1977, with the
// critical enhancement), on the densities of the water and steam core. The routines of the
// saturated states, of (t, p), of (p, h) and of a temperature and a volume (viscosityTV,
// mu0·mu1) are public; here are the parts of the conductivity, at a temperature t in °C and a
// specific volume v in m³/kg.
#pragma once

#include "boilerfn/steam.hpp"

namespace boilerfn {

// Conductivity lambda0·lambda1 in W/(m·K), the part without the critical enhancement.
double conductivityBackground(double t, double v);

// Critical enhancement lambda2 in W/(m·K) from the reduced derivatives (dp/dT) at constant
// volume and (d rho / d p) at constant temperature and the viscosity mu in Pa·s at the state.
double conductivityEnhancement(double t, double v, double temperatureDerivative,
                               double densityDerivative, double mu);

} // namespace boilerfn
