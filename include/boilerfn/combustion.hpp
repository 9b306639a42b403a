// Combustion of a solid fuel, a fuel gas or a biomass: theoretical air, flue-gas volumes and
// fractions, fly-ash concentration, and the heat capacity and enthalpy of the flue gas of one
// unit of fuel. Gas volumes are normal m³ per kilogram of a solid fuel or per normal m³ of a
// fuel gas; f is the excess-air ratio (actual over theoretical air) and tg the flue-gas
// temperature in °C. Heat capacities and enthalpies are in kJ here (not J).
//
// Nothing is checked: not that the fractions add up to 1, nor f >= 1 (f < 1 gives negative
// excess oxygen), nor that a fuel suits a routine. NaN in an argument gives NaN.
#pragma once

namespace boilerfn {

// ---- Fuel vectors --------------------------------------------------------------------------
// A fuel vector is an array of doubles: element 0 the number of components n as a double
// (truncated toward zero), elements 1 to n the components, each a fraction:
//   n = 8: a solid fuel, W, A, C, H, O, S, N (moisture, ash, carbon, hydrogen, oxygen,
//          sulphur, nitrogen; mass fractions of the fuel as fired) and a, the fraction of the
//          ash carried off with the flue gas;
//   n = 11: a fuel gas, H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 (volume
//          fractions of the gas);
//   n = 12: the same gas followed by its H2O.
// Any other count (NaN included) gives NaN from every routine. The array must hold the 1 + n
// elements that its count names, and at least 9 for fluegasAshConcentration.

// Theoretical (stoichiometric) air V0, m³/kg or m³/m³.
double theoreticalAir(const double* fuel);

// Volumes of the flue-gas components at the excess-air ratio f, m³/kg or m³/m³: excess oxygen
// V0·0.21·(f - 1), nitrogen, carbon dioxide, water vapour with the moisture of the
// combustion air, sulphur dioxide (0 for a gas; CO2 and SO2 do not depend on f).
double fluegasO2Volume(double f, const double* fuel);
double fluegasN2Volume(double f, const double* fuel);
double fluegasCO2Volume(double f, const double* fuel);
double fluegasH2OVolume(double f, const double* fuel);
double fluegasSO2Volume(double f, const double* fuel);

// Total wet flue gas Vg, m³/kg or m³/m³. For a solid fuel it forms its own air demand, with
// the sulphur counted as carbon, and is smaller than the sum of the five volumes by
// 0.00025·S·(1.0161·f - 0.21); for a gas it is their sum.
double fluegasVolume(double f, const double* fuel);

// Volume fractions of the flue-gas components, V/Vg; NaN where there is no flue gas (Vg = 0).
double fluegasCO2Fraction(double f, const double* fuel);
double fluegasH2OFraction(double f, const double* fuel);
double fluegasO2Fraction(double f, const double* fuel);
double fluegasN2Fraction(double f, const double* fuel);
double fluegasSO2Fraction(double f, const double* fuel);

// Fly ash per mass of flue gas, kg/kg: A·a / (1.306·f·V0 + 1 - A), from elements 2 and 8
// whatever the kind of fuel (so a gas gives a number without meaning).
double fluegasAshConcentration(double f, const double* fuel);

// Heat capacity of the flue gas of one unit of fuel, mean over 0 °C to tg, in kJ/(kg·K) for a
// solid fuel (its carried-off ash included) or kJ/(m³·K) for a gas.
double fluegasHeatCapacity(double tg, double f, const double* fuel);

// Enthalpy of that flue gas at tg above 0 °C, tg · fluegasHeatCapacity, kJ/kg or kJ/m³.
double fluegasEnthalpy(double tg, double f, const double* fuel);

// ---- Coal and fuel gas as plain composition rows (no count element) -------------------------
// A row with a NaN in one of its positions is an incomplete fuel: NaN for every result, all
// positions of a result row included.

// Coal row, 8 positions: mass fractions of the fuel as fired, and the carried-off ash.
enum CoalColumn : int {
    kCoalMoisture,   // W
    kCoalAsh,        // A
    kCoalCarbon,     // C
    kCoalHydrogen,   // H
    kCoalOxygen,     // O
    kCoalSulphur,    // S
    kCoalNitrogen,   // N
    kCoalAshCarried, // a, fraction of the ash that leaves with the flue gas
    kCoalColumns
};

// Fuel-gas row, 11 positions: volume fractions of the constituents, m³ per m³ of gas.
enum FuelGasColumn : int {
    kGasH2,
    kGasCH4,
    kGasC2H4,
    kGasC2H6,
    kGasC3H6,
    kGasC3H8,
    kGasC4H10,
    kGasN2,
    kGasCO,
    kGasCO2,
    kGasO2,
    kFuelGasColumns
};

// Positions of the flue-gas composition row [H2O, CO2 (+ SO2 for coal), O2, N2].
enum FluegasColumn : int { kFluegasH2O, kFluegasCO2, kFluegasO2, kFluegasN2, kFluegasColumns };

// Theoretical air of 1 kg coal, 8.89·(0.375·S + C) + 26.5·H - 3.33·O, m³/kg.
double coalAirDemand(const double* fuel);

// Fills out[0..3] with the flue-gas volumes of 1 kg coal at the excess-air ratio f, m³/kg;
// position kFluegasCO2 holds CO2 and SO2 together. The air brings 0.0161·f·V0 of moisture.
void coalFluegas(double* out, const double* fuel, double f);

// Total flue gas of 1 kg coal (the sum of the row), m³/kg.
double coalFluegasVolume(const double* fuel, double f);

// Heat capacity of the flue gas and carried-over ash of 1 kg coal, mean over 0 °C to tg,
// kJ/(kg·K) (SO2 takes the specific heat of CO2).
double coalFluegasHeatCapacity(const double* fuel, double tg, double f);

// Enthalpy of that flue gas and ash at tg counted from 0 °C, kJ/kg.
double coalFluegasEnthalpy(const double* fuel, double tg, double f);

// Theoretical air of 1 m³ fuel gas, m³/m³.
double fuelGasAirDemand(const double* fuel);

// Fills out[0..3] with the flue-gas volumes of 1 m³ gas at the excess-air ratio f, m³/m³. The
// air brings 0.0161·V0 of moisture whatever f.
void fuelGasFluegas(double* out, const double* fuel, double f);

// Total flue gas of 1 m³ gas, m³/m³.
double fuelGasFluegasVolume(const double* fuel, double f);

// Heat capacity of the flue gas of 1 m³ gas, mean over 0 °C to tg, kJ/(m³·K).
double fuelGasFluegasHeatCapacity(const double* fuel, double tg, double f);

// Enthalpy of that flue gas at tg counted from 0 °C, kJ/m³.
double fuelGasFluegasEnthalpy(const double* fuel, double tg, double f);

// ---- Biomass with partial conversion --------------------------------------------------------
// The fuel is resolved into five pseudo-species; a fraction r of it (the degree of
// conversion) reacts with the air f times the theoretical demand of the whole fuel, the
// released species burning while oxygen lasts in the order hydrogen, volatile CO, char to CO,
// CO to CO2. r is not limited: above 1 the products are those of r = 1 while the unconverted
// share 1 - r is used as given (the heating value turns negative). A row with a NaN position,
// or a NaN r or f, gives NaN for every result.

// Biomass row, 6 positions: W and A mass fractions of the fuel as fired; C, H, O and the
// volatile matter V mass fractions of the dry ash-free fuel.
enum BiomassColumn : int {
    kBiomassMoisture,
    kBiomassAsh,
    kBiomassCarbon,
    kBiomassHydrogen,
    kBiomassOxygen,
    kBiomassVolatiles,
    kBiomassColumns
};

// Species vector, kmol per kg of fuel as fired: the moisture, CO2, CO and H2 released with the
// volatiles, and the char carbon.
enum BiomassSpecies : int {
    kSpeciesH2O,
    kSpeciesCO2,
    kSpeciesCO,
    kSpeciesH2,
    kSpeciesChar,
    kSpeciesCount
};

// Product vector per kg of fuel: gases in normal m³, unburnt char in kg.
enum BiomassProduct : int {
    kProductH2O,
    kProductCO2,
    kProductCO,
    kProductH2,
    kProductO2,
    kProductN2,
    kProductChar,
    kProductCount
};

// Fills out[0..4] with the species vector of the fuel, kmol/kg. An analysis whose volatile
// carbon and oxygen do not fit gives negative CO or CO2 as it stands.
void biomassSpecies(double* out, const double* fuel);

// Theoretical air of 1 kg fuel, m³/kg.
double biomassAirDemand(const double* fuel);

// Fills out[0..6] with the products of 1 kg fuel at the conversion r and the excess-air ratio
// f: m³/kg, the char in kg/kg.
void biomassProducts(double* out, const double* fuel, double r, double f);

// Total gas volume of the products of 1 kg fuel (char not counted), m³/kg.
double biomassProductVolume(const double* fuel, double r, double f);

// Heat capacity of the products of 1 kg fuel, the unconverted solid and its water included,
// mean over 0 °C to tg, kJ/(kg·K). The water counts as liquid below 180 °C and as vapour from
// 180 °C on, so the value jumps there when r < 1.
double biomassProductHeatCapacity(const double* fuel, double tg, double r, double f);

// Enthalpy of those products at tg counted from 0 °C, kJ/kg.
double biomassProductEnthalpy(const double* fuel, double tg, double r, double f);

// Heating value left in the unconverted fuel and in the combustible products, kJ/kg; 0 with
// enough air at r = 1.
double biomassHeatingValue(const double* fuel, double r, double f);

} // namespace boilerfn
