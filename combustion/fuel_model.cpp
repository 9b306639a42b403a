// The routines of the combustion model whose form both editions share; they build on the
// edition's own volumes and composition.
#include "combustion/fuel_model.hpp"

#include "combustion/fuel_vector.hpp"
#include "gas/specific_heat.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// Mass of the moist combustion air per normal cubic metre of dry air, kg/m³.
constexpr double kAirMass = 1.306;

// Share of the flue gas Vg that a component's volume makes up, the volume computed first.
template <double (*volume)(double, const double*)> double shareOf(double f, const double* fuel) {
    const double v = volume(f, fuel);
    return fluegasShare(v, fluegasVolume(f, fuel));
}

// Ash carried off with the flue gas per kilogram of fuel, kg/kg.
double carriedAsh(const double* fuel) {
    return fuelAshFraction(fuel) * fuel[solidFuel::a];
}

} // namespace

double fluegasShare(double volume, double total) {
    return total == 0.0 ? kUndefined : volume / total;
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

FluegasVolumes fluegasVolumes(double f, const double* fuel) {
    return {fluegasO2Volume(f, fuel), fluegasN2Volume(f, fuel), fluegasCO2Volume(f, fuel),
            fluegasH2OVolume(f, fuel), fluegasSO2Volume(f, fuel)};
}

// Sulphur dioxide takes the specific heat of carbon dioxide (a model that counts it within
// VCO2 has VSO2 = 0). The sum runs from the oxygen term to the ash term, which only a solid
// fuel has.
double fluegasHeatCapacityOf(const FluegasVolumes& v, double tg, const double* fuel) {
    const double vCO2 = v.so2 + v.co2;
    const double gasHeat =
        meanCpO2(tg) * v.o2 + meanCpN2(tg) * v.n2 + meanCpCO2(tg) * vCO2 + meanCpH2O(tg) * v.h2o;
    return byKind(
        fuel, [&] { return kKilojoulePerJoule * (gasHeat + meanCpAsh(tg) * carriedAsh(fuel)); },
        [&] { return kKilojoulePerJoule * gasHeat; });
}

double fluegasHeatCapacity(double tg, double f, const double* fuel) {
    return fluegasHeatCapacityOf(fluegasVolumes(f, fuel), tg, fuel);
}

double fluegasEnthalpy(double tg, double f, const double* fuel) {
    return fluegasHeatCapacity(tg, f, fuel) * tg;
}

} // namespace boilerfn
