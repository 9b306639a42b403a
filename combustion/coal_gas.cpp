#include "combustion/coal_gas.hpp"

#include "combustion/fuel_row.hpp"
#include "combustion/fuel_vector.hpp"
#include "gas/mean_heat_capacity.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// Fills out with the four volumes of a fuel whose theoretical air is v0 and whose own
// contributions (water, carbon oxides, nitrogen) are given; the air moisture term is
// airMoisture·v0.
void fillFluegas(double* out, double water, double airMoisture, double carbonOxides, double v0,
                 double f, double nitrogen) {
    out[kFluegasH2O] = water + airMoisture * v0;
    out[kFluegasCO2] = carbonOxides;
    out[kFluegasO2] = kAirO2 * (f - 1.0) * v0;
    out[kFluegasN2] = kAirN2 * f * v0 + nitrogen;
}

double sumOfVolumes(const double* v) {
    return ((v[kFluegasH2O] + v[kFluegasCO2]) + v[kFluegasO2]) + v[kFluegasN2];
}

// Heat of the four flue-gas components per kelvin, J/K, summed from the O2 term backwards.
double componentHeat(const double* v, double tg) {
    double sum = meanCpO2(tg) * v[kFluegasO2];
    sum = meanCpN2(tg) * v[kFluegasN2] + sum;
    sum = meanCpCO2(tg) * v[kFluegasCO2] + sum;
    return meanCpH2O(tg) * v[kFluegasH2O] + sum;
}

} // namespace

double coalAirDemand(const double* fuel) {
    if (!isCompleteRow(fuel, kCoalColumns))
        return kUndefined;
    return sulphurAsCarbonAirDemand(fuel);
}

void coalFluegas(double* out, const double* fuel, double f) {
    if (!isCompleteRow(fuel, kCoalColumns)) {
        fillUndefined(out, kFluegasColumns);
        return;
    }
    const double W = fuel[kCoalMoisture], C = fuel[kCoalCarbon], H = fuel[kCoalHydrogen];
    const double S = fuel[kCoalSulphur], N = fuel[kCoalNitrogen];
    const double v0 = sulphurAsCarbonAirDemand(fuel);
    // Air moisture grows with the air supplied: 0.0161·f per m³ of theoretical air.
    fillFluegas(out, 11.1 * H + 1.24 * W, kAirMoisture * f,
                kCO2PerCarbon * (kCarbonPerSulphur * S + C), v0, f, 0.8 * N);
}

double coalFluegasVolume(const double* fuel, double f) {
    double v[kFluegasColumns];
    coalFluegas(v, fuel, f);
    return sumOfVolumes(v);
}

double coalFluegasHeatCapacity(const double* fuel, double tg, double f) {
    double v[kFluegasColumns];
    coalFluegas(v, fuel, f);
    const double ash = meanCpAsh(tg) * fuel[kCoalAsh] * fuel[kCoalAshCarried];
    return kKilojoulePerJoule * (ash + componentHeat(v, tg));
}

double coalFluegasEnthalpy(const double* fuel, double tg, double f) {
    return coalFluegasHeatCapacity(fuel, tg, f) * tg;
}

double fuelGasAirDemand(const double* fuel) {
    if (!isCompleteRow(fuel, kFuelGasColumns))
        return kUndefined;
    return kAirPerOxygenVolume * gasOxygenDemand(fuel);
}

void fuelGasFluegas(double* out, const double* fuel, double f) {
    if (!isCompleteRow(fuel, kFuelGasColumns)) {
        fillUndefined(out, kFluegasColumns);
        return;
    }
    // Air moisture of the theoretical air only, whatever f.
    fillFluegas(out, gasHydrogenWater(fuel), kAirMoisture, gasCarbonDioxide(fuel),
                fuelGasAirDemand(fuel), f, fuel[kGasN2]);
}

double fuelGasFluegasVolume(const double* fuel, double f) {
    double v[kFluegasColumns];
    fuelGasFluegas(v, fuel, f);
    return sumOfVolumes(v);
}

double fuelGasFluegasHeatCapacity(const double* fuel, double tg, double f) {
    double v[kFluegasColumns];
    fuelGasFluegas(v, fuel, f);
    return kKilojoulePerJoule * componentHeat(v, tg);
}

double fuelGasFluegasEnthalpy(const double* fuel, double tg, double f) {
    return fuelGasFluegasHeatCapacity(fuel, tg, f) * tg;
}

} // namespace boilerfn
