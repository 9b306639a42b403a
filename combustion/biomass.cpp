#include "combustion/biomass.hpp"

#include <cmath>

#include "combustion/fuel_row.hpp"
#include "gas/mean_heat_capacity.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kMolarVolume = 22.4; // normal m³ per kmol
constexpr double kMolarMassH2O = 18.0, kMolarMassCO = 28.0, kMolarMassH2 = 2.0;
constexpr double kMolarMassC = 12.0;                  // kg/kmol
constexpr double kAirPerOxygen = 107.184;             // m³ of air per kmol O2, 22.4 · 4.785
constexpr double kNitrogenPerOxygen = 3.785;          // kmol N2 supplied with 1 kmol O2
constexpr double kCpLiquidWater = 4182.0;             // J/(kg·K)
constexpr double kLiquidBelowMeanTemperature = 100.0; // °C, mean of tg and 20 °C
constexpr double kHeatingValueCO = 10120.0;           // kJ/kg
constexpr double kHeatingValueH2 = 119000.0;          // kJ/kg
constexpr double kHeatingValueC = 33810.0;            // kJ/kg
constexpr double kLatentHeatWater = 2500.0;           // kJ/kg

// Oxygen demand of the species x, kmol O2 per kg fuel.
double oxygenDemand(const double* x) {
    return (x[kSpeciesCO] + x[kSpeciesH2]) * 0.5 + x[kSpeciesChar];
}

// One oxidation step: as much of `amount` as the oxygen left allows (all of it when the
// oxygen suffices, at equality too) turns into `product`, taking half its kmol of O2.
void burn(double& amount, double& product, double& oxygen) {
    const double b = 2.0 * oxygen < amount ? 2.0 * oxygen : amount;
    amount -= b;
    oxygen -= 0.5 * b;
    product += b;
}

// The products of biomassProducts from the fuel's species x.
void productsOfSpecies(double* out, const double* x, double r, double f) {
    // A NaN conversion or air ratio leaves the products undefined (the limit below and the
    // oxygen comparisons would otherwise turn it into complete conversion or combustion).
    if (std::isnan(r) || std::isnan(f)) {
        fillUndefined(out, kProductCount);
        return;
    }
    const double R = r < 1.0 ? r : 1.0;
    double h2o = R * x[kSpeciesH2O], co2 = R * x[kSpeciesCO2], co = R * x[kSpeciesCO];
    double h2 = R * x[kSpeciesH2], charCarbon = R * x[kSpeciesChar];
    double o2 = oxygenDemand(x) * f;
    const double n2 = o2 * kNitrogenPerOxygen; // from the full supply
    burn(h2, h2o, o2);
    burn(co, co2, o2);
    burn(charCarbon, co, o2); // char to CO, which the last step burns with the rest
    burn(co, co2, o2);
    out[kProductH2O] = kMolarVolume * h2o;
    out[kProductCO2] = kMolarVolume * co2;
    out[kProductCO] = kMolarVolume * co;
    out[kProductH2] = kMolarVolume * h2;
    out[kProductO2] = kMolarVolume * o2;
    out[kProductN2] = kMolarVolume * n2;
    out[kProductChar] = kMolarMassC * charCarbon;
}

} // namespace

void biomassSpecies(double* out, const double* fuel) {
    if (!isCompleteRow(fuel, kBiomassColumns)) {
        fillUndefined(out, kSpeciesCount);
        return;
    }
    const double W = fuel[kBiomassMoisture], A = fuel[kBiomassAsh];
    const double k = (1.0 - W) - A; // combustible fraction of the fuel as fired
    const double Ca = fuel[kBiomassCarbon] * k, Ha = fuel[kBiomassHydrogen] * k;
    const double Oa = fuel[kBiomassOxygen] * k;
    const double Cv = ((fuel[kBiomassVolatiles] * k) - Ha) - Oa; // carbon of the volatiles
    const double nO = (Oa * 2.0) * 0.03125;                      // kmol of oxygen atoms, Oa/16
    // The volatile carbon and oxygen split between CO and CO2 so that both balances hold.
    out[kSpeciesH2O] = W / kMolarMassH2O;
    out[kSpeciesCO2] = nO - Cv / kMolarMassC;
    out[kSpeciesCO] = (Cv * 2.0) / kMolarMassC - nO;
    out[kSpeciesH2] = Ha / kMolarMassH2;
    out[kSpeciesChar] = (Ca - Cv) / kMolarMassC;
}

double biomassAirDemand(const double* fuel) {
    double x[kSpeciesCount];
    biomassSpecies(x, fuel);
    return oxygenDemand(x) * kAirPerOxygen;
}

void biomassProducts(double* out, const double* fuel, double r, double f) {
    double x[kSpeciesCount];
    biomassSpecies(x, fuel);
    productsOfSpecies(out, x, r, f);
}

double biomassProductVolume(const double* fuel, double r, double f) {
    double p[kProductCount];
    biomassProducts(p, fuel, r, f);
    return p[kProductH2O] + p[kProductCO2] + p[kProductCO] + p[kProductH2] + p[kProductO2] +
           p[kProductN2];
}

double biomassProductHeatCapacity(const double* fuel, double tg, double r, double f) {
    double p[kProductCount];
    biomassProducts(p, fuel, r, f);
    // CO counts with the heat capacity of N2; H2 is not counted.
    double gas = meanCpN2(tg) * (p[kProductN2] + p[kProductCO]);
    gas += meanCpO2(tg) * p[kProductO2];
    gas += meanCpCO2(tg) * p[kProductCO2];
    gas += meanCpH2O(tg) * p[kProductH2O];
    // Water of the unconverted fuel: liquid while the mean of tg and 20 °C stays below 100 °C,
    // otherwise vapour, its per-m³ value taken per kg.
    const double cw = (tg + 20.0) * 0.5 < kLiquidBelowMeanTemperature
                          ? kCpLiquidWater
                          : meanCpH2O(tg) * kMolarVolume / kMolarMassH2O;
    const double W = fuel[kBiomassMoisture];
    const double solid = (1.0 - W) * (1.0 - r) + p[kProductChar]; // kg per kg fuel
    return kKilojoulePerJoule * ((meanCpAsh(tg) * solid + ((1.0 - r) * W) * cw) + gas);
}

double biomassProductEnthalpy(const double* fuel, double tg, double r, double f) {
    return biomassProductHeatCapacity(fuel, tg, r, f) * tg;
}

double biomassHeatingValue(const double* fuel, double r, double f) {
    double x[kSpeciesCount];
    biomassSpecies(x, fuel);
    double p[kProductCount];
    productsOfSpecies(p, x, r, f);
    const double products = (p[kProductCO] * kMolarMassCO / kMolarVolume) * kHeatingValueCO +
                            (p[kProductH2] * kMolarMassH2 / kMolarVolume) * kHeatingValueH2 +
                            p[kProductChar] * kHeatingValueC;
    const double fuelValue = (x[kSpeciesCO] * kMolarMassCO) * kHeatingValueCO +
                             (x[kSpeciesH2] * kMolarMassH2) * kHeatingValueH2 +
                             (x[kSpeciesChar] * kMolarMassC) * kHeatingValueC -
                             (x[kSpeciesH2O] * kMolarMassH2O) * kLatentHeatWater;
    return (1.0 - r) * fuelValue + products;
}

} // namespace boilerfn
