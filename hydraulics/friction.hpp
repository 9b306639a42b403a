// Friction factors of single-phase flow in a tube: the Darcy factor of the Colebrook equation,
// the friction coefficient per unit length of tube built on it, and the Churchill factor
// that the two-phase multipliers use. Lengths in m, velocities in m/s, densities in kg/m³,
// viscosities in Pa·s, mass fluxes in kg/(m²·s), pressures in MPa.
#pragma once

namespace boilerfn {

// Residual 1/√λ + 2 log10(2.51 / (Re √λ) + eps / (3.71 d)) of the Colebrook equation at the
// trial Darcy factor lambda, for the Reynolds number Re and the roughness eps of a tube of
// inner diameter d. It is zero at the friction factor and falls as lambda grows.
double colebrookResidual(double lambda, double Re, double d, double eps);

// Darcy friction factor λ of the Colebrook equation at every Reynolds number (there is no
// laminar branch): the secant iteration from 0.02 and 0.021 that stops at the first step
// changing λ by no more than 0.001, so that λ may lie a little off the exact root. Where
// that iteration leaves the physical domain, runs on or stops far from the root (smooth
// tubes at high Re, tiny Re), λ is the bracketed root of the same equation instead. No root
// (eps/d >= 3.71, Re <= 0, d = 0): kUndefined.
double colebrookLambda(double Re, double d, double eps);

// λ/d in 1/m for a fluid of density rho and viscosity visc flowing at the velocity w, with
// Re = rho w d / visc; the frictional pressure gradient is then (λ/d) rho w²/2.
double frictionPerLength(double w, double d, double eps, double rho, double visc);

// λ/d in 1/m for the mass flux G of saturated water at the pressure p, the whole flow taken
// as liquid: Re = G d / μ′ with the viscosity μ′ of saturated water.
double frictionPerLengthG(double G, double d, double eps, double p);

// λ/d in 1/m for saturated water at the pressure p flowing at the velocity w: the mass flux
// is w / v′ with the specific volume v′ of saturated water.
double frictionPerLengthW(double w, double d, double eps, double p);

// Fanning friction factor of Churchill's correlation at the Reynolds number Re for the
// roughness eps of a tube of inner diameter d, laminar, transitional and turbulent.
double churchillFriction(double Re, double d, double eps);

} // namespace boilerfn
