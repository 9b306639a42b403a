// The combustion model on a fuel vector: theoretical air, flue-gas volumes and fractions,
// fly-ash concentration, heat capacity and enthalpy of the flue gas of one unit of fuel.
//
// Each edition links its own model behind these names: combustion/current/ (mass and volume
// fractions; solid fuel, gas, gas with water vapour) and combustion/legacy/ (percent; solid
// fuel and gas without water vapour). The routines whose form both models share are defined
// once, in combustion/fuel_model.cpp, on top of the edition's own routines.
//
// A fuel vector is a plain array of doubles: element 0 the number of components n as a
// double (truncated toward zero), elements 1 to n the components. n = 8 is a solid fuel
// (W, A, C, H, O, S, N, a: moisture, ash, carbon, hydrogen, oxygen, sulphur, nitrogen per
// kilogram of fuel, and the fraction a of the ash carried off with the flue gas); n = 11 is
// a fuel gas (H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 per cubic metre of
// gas), n = 12 the same gas with H2O. A count the edition's model does not admit gives NaN
// from every routine. Volumes are normal cubic metres per kilogram of solid fuel or per
// normal cubic metre of fuel gas; f is the excess-air ratio (actual over theoretical air).
#pragma once

namespace boilerfn {

// Components a fuel vector holds after its count element (the adapters' buffer). The legacy
// model reads at most 11 of them, the current one 12.
inline constexpr int kFuelCapacity = 13;

// Kind of fuel a vector describes, as the edition's model reads its count.
enum class FuelKind { undefined, solid, gas, gasWithWater };

// ---- Routines each edition's model defines -------------------------------------------------

// The kind of the fuel by its count, undefined where this edition has no formula.
FuelKind fuelKind(const double* fuel);

// Ash of a solid fuel as a mass fraction, kg/kg (element 2 whatever the kind).
double fuelAshFraction(const double* fuel);

// Theoretical (stoichiometric) air V0, m³/kg or m³/m³.
double theoreticalAir(const double* fuel);

// Nitrogen VN2 in the flue gas at the excess-air ratio f.
double fluegasN2Volume(double f, const double* fuel);

// Carbon dioxide VCO2 in the flue gas (f is not used).
double fluegasCO2Volume(double f, const double* fuel);

// Water vapour VH2O in the flue gas, with the moisture of the combustion air.
double fluegasH2OVolume(double f, const double* fuel);

// Sulphur dioxide VSO2 in the flue gas (f is not used); 0 for a gas.
double fluegasSO2Volume(double f, const double* fuel);

// Total wet flue gas Vg, formed in one expression of its own.
double fluegasVolume(double f, const double* fuel);

// ---- Routines of the same form in both editions ---------------------------------------------

// Excess oxygen VO2 = V0·0.21·(f - 1) in the flue gas; negative for f < 1.
double fluegasO2Volume(double f, const double* fuel);

// Volume fractions of the flue-gas components, V/Vg; NaN where there is no flue gas (Vg = 0).
double fluegasCO2Fraction(double f, const double* fuel);
double fluegasH2OFraction(double f, const double* fuel);
double fluegasO2Fraction(double f, const double* fuel);
double fluegasN2Fraction(double f, const double* fuel);
double fluegasSO2Fraction(double f, const double* fuel);

// Fly ash per mass of flue gas, kg/kg: the carried-off ash over the flue-gas mass per
// kilogram of fuel (read from elements 2 and 8 whatever the kind).
double fluegasAshConcentration(double f, const double* fuel);

// Heat capacity of the flue gas of one unit of fuel, mean over 0 °C to tg [°C], in
// kJ/(kg·K) for a solid fuel (carried-off ash included) or kJ/(m³·K) for a gas.
double fluegasHeatCapacity(double tg, double f, const double* fuel);

// Enthalpy of that flue gas at tg [°C] above 0 °C, kJ/kg or kJ/m³.
double fluegasEnthalpy(double tg, double f, const double* fuel);

namespace host {

// Description of the user function rCO2, which the two editions store differently.
extern const char kCO2FractionDescription[];

} // namespace host

} // namespace boilerfn
