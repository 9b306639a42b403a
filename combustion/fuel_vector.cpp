#include "combustion/fuel_vector.hpp"

#include <cmath>

#include "gas/specific_heat.hpp"

namespace boilerfn {

FuelKind countedKind(const double* fuel) {
    const double n = std::trunc(fuel[0]);
    if (n == 8.0)
        return FuelKind::solid;
    if (n == 11.0)
        return FuelKind::gas;
    if (n == 12.0)
        return FuelKind::gasWithWater;
    return FuelKind::undefined;
}

double gasOxygenDemand(const double* fuel) {
    using namespace gasFuel;
    return 0.5 * fuel[CO] + 0.5 * fuel[H2] + 2.0 * fuel[CH4] + 3.0 * fuel[C2H4] + 3.5 * fuel[C2H6] +
           4.5 * fuel[C3H6] + 5.0 * fuel[C3H8] + 6.5 * fuel[C4H10] - fuel[O2];
}

double gasCarbonDioxide(const double* fuel) {
    using namespace gasFuel;
    return fuel[CO] + fuel[CO2] + fuel[CH4] + 2.0 * fuel[C2H4] + 2.0 * fuel[C2H6] +
           3.0 * fuel[C3H6] + 3.0 * fuel[C3H8] + 4.0 * fuel[C4H10];
}

double gasHydrogenWater(const double* fuel) {
    using namespace gasFuel;
    return fuel[H2] + 2.0 * fuel[CH4] + 2.0 * fuel[C2H4] + 3.0 * fuel[C2H6] + 3.0 * fuel[C3H6] +
           4.0 * fuel[C3H8] + 5.0 * fuel[C4H10];
}

double gasFluegasVolume(double f, double v0, double vCO2, double vN2, double vH2O) {
    return vCO2 + (kAirO2 * (f - 1.0) * v0 + kAirN2 * f * v0 + vN2) + vH2O + kAirMoisture * v0;
}

double solidFluegasVolume(double f, double v0s, double vN2, double vCO2, double vH2O,
                          double vMoisture) {
    return kAirO2 * (f - 1.0) * v0s + kAirN2 * f * v0s + vN2 + vCO2 + vH2O + vMoisture +
           kAirMoisture * f * v0s;
}

} // namespace boilerfn
