// Combustion model of the current edition: components as mass fractions (solid fuel, n = 8)
// or volume fractions (fuel gas, n = 11, or n = 12 with its water vapour).
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/specific_heat.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// Water vapour of a gas's hydrogen, and its own moisture where it carries some.
double gasWater(const double* fuel) {
    const double water = gasHydrogenWater(fuel);
    return fuelKind(fuel) == FuelKind::gasWithWater ? water + fuel[gasFuel::H2O] : water;
}

// Air demand of a solid fuel with its sulphur counted as carbon, as the total flue gas
// forms it (8.89·0.375 for sulphur where the theoretical air has 3.334).
double solidAirDemandSulphurAsCarbon(const double* fuel) {
    using namespace solidFuel;
    return 8.89 * (kCarbonPerSulphur * fuel[S] + fuel[C]) + 26.5 * fuel[H] - 3.33 * fuel[O];
}

} // namespace

FuelKind fuelKind(const double* fuel) {
    const double n = componentCount(fuel);
    if (n == 8.0)
        return FuelKind::solid;
    if (n == 11.0)
        return FuelKind::gas;
    if (n == 12.0)
        return FuelKind::gasWithWater;
    return FuelKind::undefined;
}

double fuelAshFraction(const double* fuel) {
    return fuel[solidFuel::A];
}

double theoreticalAir(const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return 8.89 * fuel[C] + 3.334 * fuel[S] + 26.5 * fuel[H] - 3.33 * fuel[O];
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return 4.76 * gasOxygenDemand(fuel);
    default:
        return kUndefined;
    }
}

double fluegasN2Volume(double f, const double* fuel) {
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return theoreticalAir(fuel) * (kAirN2 * f) + 0.8 * fuel[solidFuel::N];
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return theoreticalAir(fuel) * (kAirN2 * f) + fuel[gasFuel::N2];
    default:
        return kUndefined;
    }
}

double fluegasCO2Volume(double, const double* fuel) {
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return kCO2PerCarbon * fuel[solidFuel::C];
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return gasCarbonDioxide(fuel);
    default:
        return kUndefined;
    }
}

double fluegasH2OVolume(double f, const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return theoreticalAir(fuel) * (kAirMoisture * f) + (11.1 * fuel[H] + 1.24 * fuel[W]);
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return kAirMoisture * theoreticalAir(fuel) + gasWater(fuel);
    default:
        return kUndefined;
    }
}

double fluegasSO2Volume(double, const double* fuel) {
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return (kCarbonPerSulphur * fuel[solidFuel::S]) * kCO2PerCarbon;
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return 0.0;
    default:
        return kUndefined;
    }
}

double fluegasVolume(double f, const double* fuel) {
    using namespace solidFuel;
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return solidFluegasVolume(f, solidAirDemandSulphurAsCarbon(fuel), 0.8 * fuel[N],
                                  kCO2PerCarbon * (kCarbonPerSulphur * fuel[S] + fuel[C]),
                                  11.1 * fuel[H], 1.24 * fuel[W]);
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return gasFluegasVolume(f, theoreticalAir(fuel), fluegasCO2Volume(f, fuel),
                                fuel[gasFuel::N2], gasWater(fuel));
    default:
        return kUndefined;
    }
}

} // namespace boilerfn
