// The combustion model on a fuel vector: theoretical air, flue-gas volumes and fractions,
// fly-ash concentration, heat capacity and enthalpy of the flue gas of one unit of fuel, the
// routines declared in the public header.
//
// Each edition links its own model behind these names: combustion/current/ (mass and volume
// fractions; solid fuel, gas, gas with water vapour) and combustion/legacy/ (percent; solid
// fuel and gas without water vapour). Each model defines fuelKind and fuelAshFraction below
// and theoreticalAir and the volumes of N2, CO2, H2O and SO2 and the total (fluegasVolume);
// the routines whose form both models share (the O2 volume, the fractions, the ash
// concentration, heat capacity and enthalpy) are defined once, in combustion/fuel_model.cpp,
// on top of the edition's own routines.
//
// The fuel vector is the one of the public header: element 0 the number of components n as a
// double (truncated toward zero), then the components. n = 8 is a solid fuel, n = 11 a fuel
// gas, n = 12 the same gas with H2O; a count the edition's model does not admit gives NaN
// from every routine. The legacy model takes the components in percent (a stays a fraction)
// and admits n = 8 and 11 only.
#pragma once

#include "boilerfn/combustion.hpp"

namespace boilerfn {

// Components a fuel vector holds after its count element (the adapters' buffer). The legacy
// model reads at most 11 of them, the current one 12.
inline constexpr int kFuelCapacity = 13;

// Kind of fuel a vector describes, as the edition's model reads its count.
enum class FuelKind { undefined, solid, gas, gasWithWater };

// The kind of the fuel by its count, undefined where this edition has no formula.
FuelKind fuelKind(const double* fuel);

// Ash of a solid fuel as a mass fraction, kg/kg (element 2 whatever the kind).
double fuelAshFraction(const double* fuel);

// What the flue gas of one unit of fuel at the excess-air ratio f is made of, independent of
// its temperature: the volumes of the model (NaN where the kind has no formula) and, for a
// solid fuel, the ash it carries off. Worked out once by a routine that needs several of
// them or evaluates the flue gas at many temperatures; each value is the one the routine of
// its name gives.
struct FluegasComposition {
    FuelKind kind;
    double o2, n2, co2, so2, h2o; // fluegasO2Volume .. fluegasSO2Volume
    double total;                 // fluegasVolume
    double carriedAsh;            // ash per unit of fuel, kg (solid fuel; else 0)
    double ashConcentration;      // fluegasAshConcentration (solid fuel; else 0)
};
FluegasComposition fluegasComposition(double f, const double* fuel);

// A component's volume as a share of the total flue gas; NaN without flue gas.
double fluegasShare(double volume, const FluegasComposition& gas);

// fluegasHeatCapacity(tg, f, fuel) of the composition at (f, fuel).
double fluegasHeatCapacityOf(double tg, const FluegasComposition& gas);

} // namespace boilerfn
