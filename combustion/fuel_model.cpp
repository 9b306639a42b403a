// The routines of the combustion model whose form both editions share; they build on the
// edition's own volumes and composition.
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {
namespace {

// Mass of the moist combustion air per normal cubic metre of dry air, kg/m³.
constexpr double kAirMass = 1.306;

// Share of the flue gas Vg that a component's volume makes up, the volume computed first;
// no share without flue gas.
double shareOf(double v, double vg) {
    return vg == 0.0 ? kUndefined : v / vg;
}

template <double (*volume)(double, const double*)> double shareOf(double f, const double* fuel) {
    const double v = volume(f, fuel);
    return shareOf(v, fluegasVolume(f, fuel));
}

// Ash carried off with the flue gas per kilogram of fuel, kg/kg.
double carriedAsh(const double* fuel) {
    return fuelAshFraction(fuel) * fuel[solidFuel::a];
}

} // namespace

FluegasComposition fluegasComposition(double f, const double* fuel) {
    FluegasComposition gas{};
    gas.kind = fuelKind(fuel);
    gas.o2 = fluegasO2Volume(f, fuel);
    gas.n2 = fluegasN2Volume(f, fuel);
    gas.co2 = fluegasCO2Volume(f, fuel);
    gas.so2 = fluegasSO2Volume(f, fuel);
    gas.h2o = fluegasH2OVolume(f, fuel);
    gas.total = fluegasVolume(f, fuel);
    if (gas.kind == FuelKind::solid) {
        gas.carriedAsh = carriedAsh(fuel);
        gas.ashConcentration = fluegasAshConcentration(f, fuel);
    }
    return gas;
}

double fluegasShare(double volume, const FluegasComposition& gas) {
    return shareOf(volume, gas.total);
}

double fluegasO2Volume(double f, const double* fuel) {
    return theoreticalAir(fuel) * (kAirO2 * (f - 1.0));
}

double fluegasCO2Fraction(double f, const double* fuel) {
    return shareOf<fluegasCO2Volume>(f, fuel);
}

double fluegasH2OFraction(double f, const double* fuel) {
    return shareOf<fluegasH2OVolume>(f, fuel);
}

double fluegasO2Fraction(double f, const double* fuel) {
    return shareOf<fluegasO2Volume>(f, fuel);
}

double fluegasN2Fraction(double f, const double* fuel) {
    return shareOf<fluegasN2Volume>(f, fuel);
}

double fluegasSO2Fraction(double f, const double* fuel) {
    return shareOf<fluegasSO2Volume>(f, fuel);
}

double fluegasAshConcentration(double f, const double* fuel) {
    return carriedAsh(fuel) /
           (theoreticalAir(fuel) * (kAirMass * f) + (1.0 - fuelAshFraction(fuel)));
}

// Sulphur dioxide takes the specific heat of carbon dioxide (a model that counts it within
// VCO2 has VSO2 = 0). The sum runs from the oxygen term to the ash term, which only a solid
// fuel has.
double fluegasHeatCapacity(double tg, double f, const double* fuel) {
    return fluegasHeatCapacityOf(tg, fluegasComposition(f, fuel));
}

double fluegasHeatCapacityOf(double tg, const FluegasComposition& gas) {
    const double vCO2 = gas.so2 + gas.co2;
    const double gasHeat = meanCpO2(tg) * gas.o2 + meanCpN2(tg) * gas.n2 + meanCpCO2(tg) * vCO2 +
                           meanCpH2O(tg) * gas.h2o;
    switch (gas.kind) {
    case FuelKind::solid:
        return kKilojoulePerJoule * (gasHeat + meanCpAsh(tg) * gas.carriedAsh);
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return kKilojoulePerJoule * gasHeat;
    default:
        return kUndefined;
    }
}

double fluegasEnthalpy(double tg, double f, const double* fuel) {
    return fluegasHeatCapacity(tg, f, fuel) * tg;
}

} // namespace boilerfn
