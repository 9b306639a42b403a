// Viscosity and thermal conductivity of water and steam: the IAPS equations for the viscosity
// (1975, without a critical enhancement) and for the thermal conductivity (1977, with the
// critical enhancement), on the densities of the water and steam core.
#pragma once

namespace boilerfn {

// Dynamic viscosity in Pa·s of saturated water at the saturation temperature t in °C.
double satLiquidViscosity(double t);

// Dynamic viscosity in Pa·s of saturated steam at the saturation temperature t in °C.
double satVapourViscosity(double t);

// Dynamic viscosity in Pa·s at the temperature t in °C and the pressure p in MPa.
double viscosityTP(double t, double p);

// Dynamic viscosity in Pa·s at the pressure p in MPa and the specific enthalpy h in J/kg:
// the dryness-weighted mean of the saturated viscosities for wet steam, otherwise the
// single-phase viscosity at the temperature of (p, h).
double viscosityPH(double p, double h);

// Thermal conductivity in W/(m·K) of saturated water at the saturation temperature t in °C.
double satLiquidConductivity(double t);

// Thermal conductivity in W/(m·K) of saturated steam at the saturation temperature t in °C.
double satVapourConductivity(double t);

// Thermal conductivity in W/(m·K) at the temperature t in °C and the pressure p in MPa.
double conductivityTP(double t, double p);

// The equations themselves, at a temperature t in °C and a specific volume v in m³/kg.

// Dynamic viscosity mu0·mu1 in Pa·s.
double viscosityTV(double t, double v);

// Conductivity lambda0·lambda1 in W/(m·K), the part without the critical enhancement.
double conductivityBackground(double t, double v);

// Critical enhancement lambda2 in W/(m·K) from the reduced derivatives (dp/dT) at constant
// volume and (d rho / d p) at constant temperature and the viscosity mu in Pa·s at the state.
double conductivityEnhancement(double t, double v, double temperatureDerivative,
                               double densityDerivative, double mu);

} // namespace boilerfn
