// The routines that take a fuel composition, with the composition as a worksheet passes it:
// a std::span of the components alone, in the order of boilerfn/combustion.hpp, its length
// checked. These are the forms for new code; the pointer forms of combustion.hpp and
// heat.hpp (a fuel vector with its count in element 0, a row read without a length) are the
// layouts of the host's adapters.
//
// A fuel vector's length is its kind: 8 a solid fuel, 11 a fuel gas, 12 the gas with its H2O
// (the legacy edition: 8 and 11, in percent). A coal row has 8 components, a fuel-gas row 11,
// a biomass row 6. A composition of any other length has no formula: NaN, every element of a
// row result included. The values are those of the pointer forms, bit for bit.
#pragma once

#include <array>
#include <span>

#include "boilerfn/combustion.hpp"
#include "boilerfn/heat.hpp"

namespace boilerfn {

// ---- Fuel vectors (combustion.hpp, heat.hpp) -----------------------------------------------
double theoreticalAir(std::span<const double> fuel);
double fluegasO2Volume(double f, std::span<const double> fuel);
double fluegasN2Volume(double f, std::span<const double> fuel);
double fluegasCO2Volume(double f, std::span<const double> fuel);
double fluegasH2OVolume(double f, std::span<const double> fuel);
double fluegasSO2Volume(double f, std::span<const double> fuel);
double fluegasVolume(double f, std::span<const double> fuel);
double fluegasCO2Fraction(double f, std::span<const double> fuel);
double fluegasH2OFraction(double f, std::span<const double> fuel);
double fluegasO2Fraction(double f, std::span<const double> fuel);
double fluegasN2Fraction(double f, std::span<const double> fuel);
double fluegasSO2Fraction(double f, std::span<const double> fuel);
double fluegasAshConcentration(double f, std::span<const double> fuel);
double fluegasHeatCapacity(double tg, double f, std::span<const double> fuel);
double fluegasEnthalpy(double tg, double f, std::span<const double> fuel);

double gasEmissivity(double tg, double f, double s, std::span<const double> fuel);
double adiabaticTemperature(double f, double Q, std::span<const double> fuel);
double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, std::span<const double> fuel);
double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, std::span<const double> fuel);
double rotaryAirHeaterCoefficient(double tair, double tg, double fair, double f, double B,
                                  double Psi, double deff, double A, double FL,
                                  std::span<const double> fuel);

// ---- Coal and fuel-gas rows (combustion.hpp) -------------------------------------------------
double coalAirDemand(std::span<const double> coal);
std::array<double, kFluegasColumns> coalFluegas(std::span<const double> coal, double f);
double coalFluegasVolume(std::span<const double> coal, double f);
double coalFluegasHeatCapacity(std::span<const double> coal, double tg, double f);
double coalFluegasEnthalpy(std::span<const double> coal, double tg, double f);

double fuelGasAirDemand(std::span<const double> gas);
std::array<double, kFluegasColumns> fuelGasFluegas(std::span<const double> gas, double f);
double fuelGasFluegasVolume(std::span<const double> gas, double f);
double fuelGasFluegasHeatCapacity(std::span<const double> gas, double tg, double f);
double fuelGasFluegasEnthalpy(std::span<const double> gas, double tg, double f);

// ---- Biomass rows (combustion.hpp) -----------------------------------------------------------
std::array<double, kSpeciesCount> biomassSpecies(std::span<const double> biomass);
double biomassAirDemand(std::span<const double> biomass);
std::array<double, kProductCount> biomassProducts(std::span<const double> biomass, double r,
                                                  double f);
double biomassProductVolume(std::span<const double> biomass, double r, double f);
double biomassProductHeatCapacity(std::span<const double> biomass, double tg, double r, double f);
double biomassProductEnthalpy(std::span<const double> biomass, double tg, double r, double f);
double biomassHeatingValue(std::span<const double> biomass, double r, double f);

} // namespace boilerfn
