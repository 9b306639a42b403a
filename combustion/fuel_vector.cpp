/*
 * Classifies a fuel vector by its leading count and forms the weighted sums from which the
 * combustion models build air demand and flue-gas volumes. countedKind reads the vector with its
 * count, while the component sums expect the pointer one element further on that componentsOf
 * returns. A NaN component is not tested for; it carries through the arithmetic into the result.
 */
#include "combustion/fuel_vector.hpp"

#include <cmath>

#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {

FuelKind countedKind(const double* fuel) {
    // Truncation lets a fractional count pass, so 8.9 still selects a solid fuel.
    const double n = std::trunc(fuel[0]);
    if (n == 8.0)
        return FuelKind::solid;
    if (n == 11.0)
        return FuelKind::gas;
    if (n == 12.0)
        return FuelKind::gasWithWater;
    return FuelKind::undefined;
}

double sulphurAsCarbonAirDemand(const double* coal) {
    return 8.89 * (kCarbonPerSulphur * coal[kCoalSulphur] + coal[kCoalCarbon]) +
           26.5 * coal[kCoalHydrogen] - 3.33 * coal[kCoalOxygen];
}

double gasOxygenDemand(const double* gas) {
    return 0.5 * gas[kGasCO] + 0.5 * gas[kGasH2] + 2.0 * gas[kGasCH4] + 3.0 * gas[kGasC2H4] +
           3.5 * gas[kGasC2H6] + 4.5 * gas[kGasC3H6] + 5.0 * gas[kGasC3H8] + 6.5 * gas[kGasC4H10] -
           gas[kGasO2];
}

double gasCarbonDioxide(const double* gas) {
    return gas[kGasCO] + gas[kGasCO2] + gas[kGasCH4] + 2.0 * gas[kGasC2H4] + 2.0 * gas[kGasC2H6] +
           3.0 * gas[kGasC3H6] + 3.0 * gas[kGasC3H8] + 4.0 * gas[kGasC4H10];
}

double gasHydrogenWater(const double* gas) {
    return gas[kGasH2] + 2.0 * gas[kGasCH4] + 2.0 * gas[kGasC2H4] + 3.0 * gas[kGasC2H6] +
           3.0 * gas[kGasC3H6] + 4.0 * gas[kGasC3H8] + 5.0 * gas[kGasC4H10];
}

double gasFluegasVolume(double f, double v0, double vCO2, double vN2, double vH2O) {
    return vCO2 + (kAirO2 * (f - 1.0) * v0 + kAirN2 * f * v0 + vN2) + vH2O + kAirMoisture * v0;
}

double solidFluegasVolume(double f, double v0s, double vN2, double vCO2, double vH2O,
                          double vMoisture) {
    // Only the excess air leaves oxygen behind, while all the air's nitrogen passes through: f =
    // 1.2 and v0s = 5 give 0.21 of oxygen and 4.74 of nitrogen.
    return kAirO2 * (f - 1.0) * v0s + kAirN2 * f * v0s + vN2 + vCO2 + vH2O + vMoisture +
           kAirMoisture * f * v0s;
}

} // namespace boilerfn
