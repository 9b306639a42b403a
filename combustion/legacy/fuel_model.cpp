// Combustion model of the legacy edition: every component in percent except the carried-off
// ash fraction a (solid fuel, n = 8), or a fuel gas in percent without water vapour (n = 11).
// Sulphur dioxide is counted within the carbon dioxide.
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/specific_heat.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kPerPercent = 0.01;

} // namespace

FuelKind fuelKind(const double* fuel) {
    const double n = componentCount(fuel);
    if (n == 8.0)
        return FuelKind::solid;
    if (n == 11.0)
        return FuelKind::gas;
    return FuelKind::undefined;
}

double fuelAshFraction(const double* fuel) {
    return kPerPercent * fuel[solidFuel::A];
}

// For a solid fuel the same air demand serves the theoretical air and the total flue gas.
double theoreticalAir(const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return 0.0889 * (kCarbonPerSulphur * fuel[S] + fuel[C]) + 0.265 * fuel[H] -
               0.0333 * fuel[O];
    case FuelKind::gas:
        return 0.0476 * gasOxygenDemand(fuel);
    default:
        return kUndefined;
    }
}

double fluegasN2Volume(double f, const double* fuel) {
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return theoreticalAir(fuel) * (kAirN2 * f) + 0.008 * fuel[solidFuel::N];
    case FuelKind::gas:
        return theoreticalAir(fuel) * (kAirN2 * f) + kPerPercent * fuel[gasFuel::N2];
    default:
        return kUndefined;
    }
}

// Carbon and sulphur dioxide together.
double fluegasCO2Volume(double, const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return ((kCarbonPerSulphur * fuel[S] + fuel[C]) * kPerPercent) * kCO2PerCarbon;
    case FuelKind::gas:
        return kPerPercent * gasCarbonDioxide(fuel);
    default:
        return kUndefined;
    }
}

double fluegasH2OVolume(double f, const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return theoreticalAir(fuel) * (kAirMoisture * f) + (0.111 * fuel[H] + 0.0124 * fuel[W]);
    case FuelKind::gas:
        return kAirMoisture * theoreticalAir(fuel) + kPerPercent * gasHydrogenWater(fuel);
    default:
        return kUndefined;
    }
}

// No separate sulphur dioxide: this model counts it within VCO2.
double fluegasSO2Volume(double, const double* fuel) {
    return fuelKind(fuel) == FuelKind::undefined ? kUndefined : 0.0;
}

double fluegasVolume(double f, const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return solidFluegasVolume(f, theoreticalAir(fuel), 0.008 * fuel[N],
                                  kPerPercent * kCO2PerCarbon *
                                      (kCarbonPerSulphur * fuel[S] + fuel[C]),
                                  0.111 * fuel[H], 0.0124 * fuel[W]);
    case FuelKind::gas:
        return gasFluegasVolume(f, theoreticalAir(fuel), fluegasCO2Volume(f, fuel),
                                kPerPercent * fuel[gasFuel::N2],
                                kPerPercent * gasHydrogenWater(fuel));
    default:
        return kUndefined;
    }
}

} // namespace boilerfn
