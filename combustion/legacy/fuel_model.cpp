// Combustion model of the legacy edition: every component in percent except the carried-off
// ash fraction a (solid fuel, n = 8), or a fuel gas in percent without water vapour (n = 11).
// Sulphur dioxide is counted within the carbon dioxide.
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {
namespace {

using namespace solidFuel;

constexpr double kPerPercent = 0.01;

} // namespace

FuelKind fuelKind(const double* fuel) {
    const FuelKind kind = countedKind(fuel);
    return kind == FuelKind::gasWithWater ? FuelKind::undefined : kind;
}

double fuelAshFraction(const double* fuel) {
    return kPerPercent * fuel[A];
}

// For a solid fuel the same air demand serves the theoretical air and the total flue gas.
double theoreticalAir(const double* fuel) {
    return byKind(
        fuel,
        [&] {
            return 0.0889 * (kCarbonPerSulphur * fuel[S] + fuel[C]) + 0.265 * fuel[H] -
                   0.0333 * fuel[O];
        },
        [&] { return 0.0476 * gasOxygenDemand(componentsOf(fuel)); });
}

double fluegasN2Volume(double f, const double* fuel) {
    return byKind(
        fuel, [&] { return theoreticalAir(fuel) * (kAirN2 * f) + 0.008 * fuel[N]; },
        [&] { return theoreticalAir(fuel) * (kAirN2 * f) + kPerPercent * fuel[gasFuel::N2]; });
}

// Carbon and sulphur dioxide together.
double fluegasCO2Volume(double, const double* fuel) {
    return byKind(
        fuel,
        [&] { return ((kCarbonPerSulphur * fuel[S] + fuel[C]) * kPerPercent) * kCO2PerCarbon; },
        [&] { return kPerPercent * gasCarbonDioxide(componentsOf(fuel)); });
}

double fluegasH2OVolume(double f, const double* fuel) {
    return byKind(
        fuel,
        [&] {
            return theoreticalAir(fuel) * (kAirMoisture * f) + (0.111 * fuel[H] + 0.0124 * fuel[W]);
        },
        [&] {
            return kAirMoisture * theoreticalAir(fuel) +
                   kPerPercent * gasHydrogenWater(componentsOf(fuel));
        });
}

// No separate sulphur dioxide: this model counts it within VCO2.
double fluegasSO2Volume(double, const double* fuel) {
    return byKind(
        fuel, [] { return 0.0; }, [] { return 0.0; });
}

double fluegasVolume(double f, const double* fuel) {
    return byKind(
        fuel,
        [&] {
            return solidFluegasVolume(f, theoreticalAir(fuel), 0.008 * fuel[N],
                                      kPerPercent * kCO2PerCarbon *
                                          (kCarbonPerSulphur * fuel[S] + fuel[C]),
                                      0.111 * fuel[H], 0.0124 * fuel[W]);
        },
        [&] {
            return gasFluegasVolume(f, theoreticalAir(fuel), fluegasCO2Volume(f, fuel),
                                    kPerPercent * fuel[gasFuel::N2],
                                    kPerPercent * gasHydrogenWater(componentsOf(fuel)));
        });
}

} // namespace boilerfn
