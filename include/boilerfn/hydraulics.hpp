// Hydraulics of boiler tubes: the Colebrook friction factor and the friction coefficient per
// metre of tube, void fractions and two-phase friction multipliers of a saturated water-steam
// mixture, and the pressure difference of a heated evaporator tube.
//
// Units: Reynolds number Re dimensionless; diameter d, roughness eps, length l and height H in
// m; velocity w in m/s; density rho in kg/m³; dynamic viscosity visc in Pa·s; mass flux G in
// kg/(m²·s); pressure p in MPa; dryness fraction x dimensionless (mass fraction of vapour).
// Nothing is checked. The routines on p take the properties of saturated water and steam at
// p (boilerfn/steam.hpp), for p on the saturation line, 0.0006112 to 22.115 MPa; at other
// pressures they give what those properties give (NaN where they have no value, for example
// below about 0.00061 MPa).
#pragma once

namespace boilerfn {

// ---- Single-phase friction ------------------------------------------------------------------

// Darcy friction factor λ of the Colebrook equation, dimensionless, at every Reynolds number
// (there is no laminar branch; only eps/d enters, eps = 0 is a smooth tube): the secant
// iteration from 0.02 and 0.021 that stops at the first step changing λ by no more than
// 0.001, so that λ may lie a little off the exact root. Where that iteration leaves the
// physical domain, runs on or stops far from the root (smooth tubes at high Re, tiny Re), λ is
// the bracketed root of the same equation instead. NaN where the equation has no root
// (eps/d >= 3.71, d = 0) and for every Re <= 0, which is no flow; so are the routines built
// on it.
double colebrookLambda(double Re, double d, double eps);

// λ/d in 1/m for a fluid of density rho and viscosity visc flowing at the velocity w, with
// Re = rho w d / visc; the frictional pressure gradient is then (λ/d) rho w²/2.
double frictionPerLength(double w, double d, double eps, double rho, double visc);

// λ/d in 1/m for the mass flux G of saturated water at p, the whole flow taken as liquid:
// Re = G d / μ′ with the viscosity μ′ of saturated water.
double frictionPerLengthG(double G, double d, double eps, double p);

// λ/d in 1/m for saturated water at p flowing at the velocity w: frictionPerLengthG at the
// mass flux w / v′ with the specific volume v′ of saturated water.
double frictionPerLengthW(double w, double d, double eps, double p);

// ---- Void fractions and two-phase multipliers of saturated water and steam at p -------------
// Mind the argument orders: the void fractions and the VDI gradient take (..., p, x), the
// Awada and Friedel multipliers (..., x, p). x = 0 gives void fractions 0 and multipliers 1;
// x = 1 void fractions 1.

// Homogeneous volumetric vapour fraction 1 / (1 + (1/x - 1) ρ″/ρ′).
double volumetricFraction(double x, double p);

// Void fraction after Thom.
double voidFractionThom(double x, double p);

// Thom's two-phase friction multiplier (1 - x) / (1 - α), α after Thom (not squared: about 200
// at x = 0.5 and 0.1 MPa).
double multiplierThom(double x, double p);

// Void fraction of the VDI method. Its regime is chosen by y = x ρ′ / ((1 - x) ρ″) against
// c = 12 √Fr / (1 + √Fr / 7), Fr = (G x)² / (ρ′ ρ″ 9.81 d): y <= c bubbly flow; c < y <= 500
// separated flow, in which eps enters through ln(eps) (eps <= 0 lies outside its domain:
// NaN or ±inf); 500 < y <= 10000 a transition; above 10000 the homogeneous value.
double voidFractionVDI(double G, double d, double eps, double p, double x);

// Two-phase friction multiplier after Awada, with Churchill friction factors for the
// roughness eps.
double multiplierAwada(double G, double d, double eps, double x, double p);

// Two-phase friction multiplier after Friedel, with Churchill friction factors for the
// roughness eps and the surface tension of water at the saturation temperature, which vanishes
// at 374.096 °C (about 22.11 MPa); above it the result follows the arithmetic.
double multiplierFriedel(double G, double d, double eps, double x, double p);

// What the VDI multiplier and gradient return where their correlation does not apply.
inline constexpr double kVdiNotApplicable = 0.0;

// Two-phase friction multiplier of the VDI method; exactly 0.0 where y > c (regimes as for
// voidFractionVDI), where the correlation does not apply (0.0 is not a small multiplier).
double multiplierVDI(double G, double d, double p, double x);

// Frictional pressure gradient of the VDI method in Pa per metre of tube, with the Colebrook
// λ for the roughness eps; exactly 0.0 where y > c, as multiplierVDI.
double frictionGradientVDI(double G, double d, double eps, double p, double x);

// ---- Heated evaporator tube -----------------------------------------------------------------

// Pressure difference in Pa between inlet and outlet (friction, local losses and static
// head) of n parallel vertical tubes of inner diameter d, length l and height H (tube
// roughness 8e-05 m), carrying the water flow Dw in kg/s that enters at the pressure P1 in
// MPa with the enthalpy i1 in kJ/kg (kJ, unlike the steam routines) and absorbs the heat Q in
// kW uniformly over the height; ksi is the sum of local-loss coefficients, applied once in
// each section. The tube is split at the height where the water reaches saturation into a
// liquid section and a boiling section whose properties are those at its outlet dryness.
// l <= 0 or H <= 0 gives 0.0; Dw, n or d = 0 give NaN or ±inf. An outlet dryness above 1, or
// the -999 of drynessPH at and above 22.12 MPa, is used as it is.
double twoPhaseDrop(double Dw, double P1, double i1, double n, double d, double l, double H,
                    double ksi, double Q);

} // namespace boilerfn
