// Combustion model of the current edition: components as mass fractions (solid fuel, n = 8)
// or volume fractions (fuel gas, n = 11, or n = 12 with its water vapour).
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {
namespace {

using namespace solidFuel;

// Water vapour of a gas's hydrogen, and its own moisture where it carries some.
double gasWater(const double* fuel) {
    const double water = gasHydrogenWater(componentsOf(fuel));
    return fuelKind(fuel) == FuelKind::gasWithWater ? water + fuel[gasFuel::H2O] : water;
}

} // namespace

FuelKind fuelKind(const double* fuel) {
    return countedKind(fuel);
}

double fuelAshFraction(const double* fuel) {
    return fuel[A];
}

double theoreticalAir(const double* fuel) {
    return byKind(
        fuel, [&] { return 8.89 * fuel[C] + 3.334 * fuel[S] + 26.5 * fuel[H] - 3.33 * fuel[O]; },
        [&] { return kAirPerOxygenVolume * gasOxygenDemand(componentsOf(fuel)); });
}

double fluegasN2Volume(double f, const double* fuel) {
    return byKind(
        fuel, [&] { return theoreticalAir(fuel) * (kAirN2 * f) + 0.8 * fuel[N]; },
        [&] { return theoreticalAir(fuel) * (kAirN2 * f) + fuel[gasFuel::N2]; });
}

double fluegasCO2Volume(double, const double* fuel) {
    return byKind(
        fuel, [&] { return kCO2PerCarbon * fuel[C]; },
        [&] { return gasCarbonDioxide(componentsOf(fuel)); });
}

double fluegasH2OVolume(double f, const double* fuel) {
    return byKind(
        fuel,
        [&] {
            return theoreticalAir(fuel) * (kAirMoisture * f) + (11.1 * fuel[H] + 1.24 * fuel[W]);
        },
        [&] { return kAirMoisture * theoreticalAir(fuel) + gasWater(fuel); });
}

double fluegasSO2Volume(double, const double* fuel) {
    return byKind(
        fuel, [&] { return (kCarbonPerSulphur * fuel[S]) * kCO2PerCarbon; }, [] { return 0.0; });
}

double fluegasVolume(double f, const double* fuel) {
    return byKind(
        fuel,
        [&] {
            // The total forms its own air demand: 8.89·0.375 for sulphur where the theoretical
            // air has 3.334.
            return solidFluegasVolume(f, sulphurAsCarbonAirDemand(componentsOf(fuel)),
                                      0.8 * fuel[N],
                                      kCO2PerCarbon * (kCarbonPerSulphur * fuel[S] + fuel[C]),
                                      11.1 * fuel[H], 1.24 * fuel[W]);
        },
        [&] {
            return gasFluegasVolume(f, theoreticalAir(fuel), fluegasCO2Volume(f, fuel),
                                    fuel[gasFuel::N2], gasWater(fuel));
        });
}

} // namespace boilerfn
