#include "heat/furnace.hpp"

#include <cmath>

#include "combustion/fuel_model.hpp"
#include "heat/radiation.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kStefanBoltzmann = 5.67e-08; // W/(m²·K⁴)
constexpr double kAdiabaticStart = 1200.0;    // °C
constexpr double kTemperatureTolerance = 0.1; // K

// The flue gas of (f, fuel) as the furnace balance takes it at each assumed exit temperature:
// its volumes and the shares of its emissivity, which do not depend on the temperature.
struct FurnaceGas {
    FluegasVolumes volumes;
    EmissivityShares shares;
    const double* fuel;
};

FurnaceGas furnaceGas(double f, const double* fuel) {
    return {fluegasVolumes(f, fuel), emissivityShares(f, fuel), fuel};
}

// One step of the furnace balance at the assumed exit temperature t, with the adiabatic
// temperature ta already known.
double furnaceBalanceStep(double t, double ta, double Q, double Bo, double Fkp, double s,
                          double Psi, double M, const FurnaceGas& gas) {
    const double absoluteTa = ta + kRadiationKelvinOffset;
    const double a = gasEmissivityOf(gas.shares, t, s);
    const double furnaceEmissivity = a / (a + (1.0 - a) * Psi);
    const double enthalpy = fluegasHeatCapacityOf(gas.volumes, t, gas.fuel) * t; // fluegasEnthalpy
    const double meanCapacity = (Q - enthalpy) * kJoulePerKilojoule / (ta - t);
    const double n = Bo * meanCapacity / (kStefanBoltzmann * Fkp * powInt(absoluteTa, 3));
    return absoluteTa / (1.0 + M / std::pow(n / (Psi * furnaceEmissivity), 0.6)) -
           kRadiationKelvinOffset;
}

} // namespace

double adiabaticTemperature(double f, double Q, const double* fuel) {
    // The heat balance t * Cg(t) = Q, solved as t = Q / Cg(t). The mean heat capacity of the
    // fits falls above about 2200 °C, so t * Cg(t) has a maximum (near 3150 °C, about
    // 34 940 kJ/kg for a coal of 56 % carbon at f = 1.18): a larger Q has no solution at all,
    // and the plain iteration then wanders for ever. The bracketed search works on the balance
    // itself, which is continuous where Q / Cg(t) is not (Cg changes sign far above that
    // maximum). The flue gas's volumes do not depend on t: they are formed once.
    const FluegasVolumes volumes = fluegasVolumes(f, fuel);
    auto capacity = [&](double t) { return fluegasHeatCapacityOf(volumes, t, fuel); };
    return settledFixedPoint([&](double t) { return Q / capacity(t); },
                             [&](double t) { return t * capacity(t) - Q; }, kAdiabaticStart,
                             kTemperatureTolerance);
}

double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, const double* fuel) {
    const double ta = adiabaticTemperature(f, Q, fuel);
    return furnaceBalanceStep(tg, ta, Q, Bo, Fkp, s, Psi, M, furnaceGas(f, fuel));
}

// The flue gas is formed once for all the steps.
double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, const double* fuel) {
    const double ta = adiabaticTemperature(f, Q, fuel);
    const FurnaceGas gas = furnaceGas(f, fuel);
    auto next = [&](double t) { return furnaceBalanceStep(t, ta, Q, Bo, Fkp, s, Psi, M, gas); };
    return settledFixedPoint(
        next, [&](double t) { return next(t) - t; }, tg, kTemperatureTolerance);
}

} // namespace boilerfn
