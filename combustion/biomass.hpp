// Biomass combustion with partial conversion. The fuel is resolved into five pseudo-species
// (kmol per kg of fuel as fired); a fraction r of it reacts with the air f times the
// theoretical demand, the released species burning in a fixed order while oxygen lasts.
// A row with a missing (NaN) position gives NaN for every result.
#pragma once

namespace boilerfn {

// Biomass row: W and A mass fractions of the fuel as fired; C, H, O and the volatile matter V
// mass fractions of the dry ash-free fuel.
enum BiomassColumn : int {
    kBiomassMoisture,
    kBiomassAsh,
    kBiomassCarbon,
    kBiomassHydrogen,
    kBiomassOxygen,
    kBiomassVolatiles,
    kBiomassColumns
};

// Species vector, kmol per kg of fuel as fired: the moisture, CO2, CO and H2 released with
// the volatiles, and the char carbon.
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

// Fills out[0..4] with the species vector of the fuel, kmol/kg.
void biomassSpecies(double* out, const double* fuel);

// Theoretical air of 1 kg fuel, m³/kg.
double biomassAirDemand(const double* fuel);

// Fills out[0..6] with the products of 1 kg fuel at the conversion r and the excess-air ratio
// f (referred to the demand of the whole fuel): m³/kg, the char in kg/kg.
void biomassProducts(double* out, const double* fuel, double r, double f);

// Total gas volume of the products of 1 kg fuel, m³/kg.
double biomassProductVolume(const double* fuel, double r, double f);

// Heat capacity of the products of 1 kg fuel including the unconverted solid and its water,
// mean over 0 °C to tg (°C), kJ/(kg·K).
double biomassProductHeatCapacity(const double* fuel, double tg, double r, double f);

// Enthalpy of those products at tg (°C) counted from 0 °C, kJ/kg.
double biomassProductEnthalpy(const double* fuel, double tg, double r, double f);

// Heating value left in the unconverted fuel and in the combustible products, kJ/kg.
double biomassHeatingValue(const double* fuel, double r, double f);

} // namespace boilerfn
