// Heat exchange in a boiler: mean temperature differences, convective and radiative
// heat-transfer coefficients, the emissivity of flue gas, the adiabatic and furnace-exit
// temperatures and the coefficient of a regenerative air heater.
//
// Temperatures in °C, temperature differences in K, coefficients in W/(m²·K), lengths in m,
// velocities in m/s, pressures in MPa, heat inputs Q in kJ per unit of fuel (kg of a solid
// fuel, normal m³ of a gas). fuel is a fuel vector and f its excess-air ratio as in
// boilerfn/combustion.hpp; r is the volume fraction of water vapour in the flue gas
// (fluegasH2OFraction). Nothing is checked: zero diameters, velocities or flows give no
// meaningful value (NaN or ±inf), and so does a fuel vector whose count has no formula.
#pragma once

namespace boilerfn {

// ---- Mean temperature differences ---------------------------------------------------------
// The hot stream (flue gas) enters at tsp1 and leaves at tsp2, the heated stream enters at t1
// and leaves at t2. End differences of opposite sign, a zero end difference or equal inlet
// temperatures have no defined result (NaN or ±inf); equal end differences give that
// difference exactly.

// Log-mean difference of counterflow (end differences tsp1 - t2 and tsp2 - t1), K.
double lmtdCounterflow(double tsp1, double tsp2, double t1, double t2);

// Log-mean difference of parallel flow (end differences tsp1 - t1 and tsp2 - t2), K.
double lmtdCoflow(double tsp1, double tsp2, double t1, double t2);

// Correction factor F of cross flow with n passes (any n <= 1: a single pass; many passes
// drive F towards 1), dimensionless: a fixed-point iteration from 0.75 stopped at a change of
// 0.001, or after 500 evaluations, when the 500th value is returned. Defined where, with
// R = (t2 - t1) / (tsp1 - tsp2) and P = (tsp1 - tsp2) / (tsp1 - t1), P <= 1 for R <= 1 and
// P <= 1/R for R > 1 (the user function refuses other states); outside, NaN where its
// logarithm has no value and otherwise a number without meaning. P = 1 has no defined result.
double crossCorrectionFactor(double n, double tsp1, double tsp2, double t1, double t2);

// Mean difference of cross flow: crossCorrectionFactor times lmtdCounterflow, K, with the
// domain of both.
double lmtdCross(double n, double tsp1, double tsp2, double t1, double t2);

// ---- Convection and radiation ---------------------------------------------------------------
// The flue-gas properties are corrected for r as by gasViscosityCorrection,
// gasPrandtlCorrection and gasConductivityCorrection, so r must lie where those are defined
// (about 0.0002 to 0.35); outside, the coefficient is NaN.

// Flue gas at tg across an in-line bank of tubes of outer diameter dz with transverse pitch
// s1, longitudinal pitch s2 and z2 rows along the flow. The arrangement factor is 1 for
// s2/dz >= 2 or s1/dz <= 1.5, with s1/dz limited to 3 in it; the row factor reaches 1 at 10
// rows.
double alphaConvInline(double tg, double vel, double r, double dz, double s1, double s2, double z2);

// Flue gas at tg across a staggered bank (same arguments as the in-line bank).
double alphaConvStaggered(double tg, double vel, double r, double dz, double s1, double s2,
                          double z2);

// Air at tair across a staggered bank.
double alphaConvStaggeredAir(double tair, double vel, double dz, double s1, double s2, double z2);

// Flue gas at tg in longitudinal flow through tubes of inner diameter dw.
double alphaConvGasInTube(double tg, double vel, double r, double dw);

// Water or steam at t and p in longitudinal flow through tubes of inner diameter dw, with the
// one-phase properties of (t, p) (boilerfn/steam.hpp): for 0.01 <= t <= 800 °C and
// 0.0006112 <= p <= 100 MPa, NaN where those properties are.
double alphaConvWater(double t, double p, double vel, double dw);

// Radiative coefficient of flue gas at tg with emissivity emis to a wall at tsurf (wall
// emissivity 0.85; absolute temperatures t + 273.13 K). tsurf = tg has no result (NaN).
double alphaRadiation(double tg, double tsurf, double emis);

// Emissivity (dimensionless) of the flue gas at tg of a fuel burnt with the excess-air ratio
// f, radiating through a layer of effective thickness s: the triatomic gases at 1 bar and,
// for a solid fuel, its fly ash.
double gasEmissivity(double tg, double f, double s, const double* fuel);

// ---- Combustion temperatures and air heater -----------------------------------------------

// Adiabatic temperature of the flue gas, °C: the t with t · Cg(t) = Q, Cg the mean heat
// capacity of the flue gas from 0 °C to t (fluegasHeatCapacity), by the steps t = Q / Cg(t)
// from 1200 °C to 0.1 K. Q = 0 gives 0 °C. Cg falls above about 2200 °C, so t · Cg(t) has a
// largest value, near 3150 °C (for the coal {8, 0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01,
// 0.9} about 30 460 kJ/kg at f = 1.0 and 45 390 at f = 1.6); a Q above it has no adiabatic
// temperature: NaN.
double adiabaticTemperature(double f, double Q, const double* fuel);

// Furnace exit temperature, °C, from the heat balance with radiation evaluated once at the
// assumed exit temperature tg (the result depends on tg). Bo is the fuel flow (kg/s or m³/s),
// Fkp the wall area in m², s the effective radiating thickness in m, Psi the thermal
// efficiency factor of the walls and M the furnace parameter. NaN where the adiabatic
// temperature is; no result (NaN or ±inf) for a tg equal to it.
double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, const double* fuel);

// Furnace exit temperature consistent with its own heat balance, °C, iterated from tg to
// 0.1 K (the result does not depend on tg beyond that); NaN where the adiabatic temperature
// is, or where the iteration brackets no solution.
double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, const double* fuel);

// Overall coefficient of a rotary regenerative air heater of 13 sectors (7 open to gas, 4 to
// air), W/(m²·K): mean air temperature tair and mean gas temperature tg, air at fair times
// the theoretical air, flue gas of excess-air ratio f, fuel flow B (kg/s or m³/s), the factor
// Psi on the coefficient, heating elements of equivalent diameter deff in m with the
// coefficient A of their correlation, and the free flow area FL in m² of the rotor.
double rotaryAirHeaterCoefficient(double tair, double tg, double fair, double f, double B,
                                  double Psi, double deff, double A, double FL, const double* fuel);

} // namespace boilerfn
