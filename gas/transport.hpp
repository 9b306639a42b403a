// Transport properties of air and of a flue gas of fixed reference composition as functions
// of the temperature t in °C, and the factors that correct the flue-gas properties for an
// actual water-vapour volume fraction r (the factors are close to 1 at r = 0.11).
#pragma once

namespace boilerfn {

// Kinematic viscosity of air at t [°C], in m²/s.
double airKinematicViscosity(double t);

// Kinematic viscosity of the reference flue gas at t [°C], in m²/s.
double gasKinematicViscosity(double t);

// Thermal conductivity of air at t [°C], in W/(m·K).
double airConductivity(double t);

// Thermal conductivity of the reference flue gas at t [°C], in W/(m·K).
double gasConductivity(double t);

// Factor on the Prandtl number of flue gas for the water-vapour fraction r [-]; independent of
// temperature.
double gasPrandtlCorrection(double r);

// Factor on the conductivity of flue gas at t [°C] for the water-vapour fraction r [-];
// defined for r > 0.
double gasConductivityCorrection(double t, double r);

// Factor on the viscosity of flue gas at t [°C] for the water-vapour fraction r [-]; defined
// for r between about 0.000192 and 0.3498 (NaN outside, where its square root has no value).
double gasViscosityCorrection(double t, double r);

// Prandtl number of air at t [°C].
double airPrandtl(double t);

// Prandtl number of the reference flue gas at t [°C].
double gasPrandtl(double t);

} // namespace boilerfn
