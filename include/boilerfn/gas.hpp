// Air and flue gas: transport properties, Prandtl numbers and their corrections for the water
// vapour of a flue gas, and the mean specific heats of the flue-gas components, of moist air
// and of ash. Temperatures t in °C, counted from 0 °C for the mean values; gas quantities per
// normal cubic metre, ash per kilogram.
//
// Every routine is a fit evaluated as it stands for any argument: nothing is checked or
// clipped, and a value outside the temperatures of boiler practice is the fit's
// extrapolation. NaN or infinity only where a formula has no real value (noted below).
#pragma once

namespace boilerfn {

// ---- Transport properties ------------------------------------------------------------------
// The flue gas is one of fixed reference composition. For a flue gas whose water-vapour volume
// fraction r is known, multiply its property by the correction factor for r (the factors are
// close to 1 at r = 0.11).

double airKinematicViscosity(double t); // m²/s
double gasKinematicViscosity(double t); // m²/s, reference flue gas
double airConductivity(double t);       // W/(m·K)
double gasConductivity(double t);       // W/(m·K), reference flue gas
double airPrandtl(double t);            // -
double gasPrandtl(double t);            // -, reference flue gas

// Factor on the Prandtl number of flue gas for the water-vapour fraction r [-], for any r;
// independent of temperature.
double gasPrandtlCorrection(double r);

// Factor on the conductivity of flue gas at t for the water-vapour fraction r [-], for r > 0:
// +inf at r = 0, NaN for r < 0.
double gasConductivityCorrection(double t, double r);

// Factor on the viscosity of flue gas at t for the water-vapour fraction r [-], for r between
// about 0.000192 and 0.3498; NaN outside, where its square root has no value.
double gasViscosityCorrection(double t, double r);

// ---- Mean specific heats from 0 °C to t, and the enthalpy of air -------------------------

double meanCpCO2(double t); // J/(m³·K)
double meanCpN2(double t);  // J/(m³·K)
double meanCpO2(double t);  // J/(m³·K)
double meanCpH2O(double t); // J/(m³·K)

// Moist air, J/(m³·K) per cubic metre of dry air: 0.21 O2 + 0.79 N2 + the 0.0161 m³ of water
// vapour that one cubic metre of dry air carries (so the weights add up to more than 1).
double meanCpAir(double t);

// Enthalpy of moist air at tg counted from 0 °C, tg · meanCpAir(tg), in kJ/m³ of dry air
// (kJ, unlike the specific heats).
double airEnthalpy(double tg);

// Ash, J/(kg·K).
double meanCpAsh(double t);

} // namespace boilerfn
