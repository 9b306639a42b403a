// The heat balance of a furnace: the adiabatic temperature of the flue gas, t Cg(t) = Q, by
// fixed-point iteration, and the furnace-exit temperature of the radiation group
// Ta / (1 + M (a_f psi / N)^0.6) with the furnace emissivity a_f, the thermal efficiency psi
// of the walls and the Boltzmann number N = Bo Vc / (sigma0 F Ta^3).

#include "heat/furnace.hpp"

#include <cmath>

#include "combustion/fuel_model.hpp"
#include "heat/radiation.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kAdiabaticStart = 1200.0;    // °C
constexpr double kTemperatureTolerance = 0.1; // K

// One step of the furnace balance at the assumed exit temperature t, with the adiabatic
// temperature ta already known, for the flue gas `gas`.
double furnaceBalanceStep(double t, double ta, double Q, double Bo, double Fkp, double s,
                          double Psi, double M, const FluegasComposition& gas) {
    const double absoluteTa = ta + kRadiationKelvinOffset;
    const double a = gasEmissivityOf(t, s, gas);
    const double furnaceEmissivity = a / (a + (1.0 - a) * Psi);
    const double enthalpy = fluegasHeatCapacityOf(t, gas) * t; // fluegasEnthalpy
    const double meanCapacity = (Q - enthalpy) * kJoulePerKilojoule / (ta - t);
    const double n = Bo * meanCapacity / (kStefanBoltzmann * Fkp * powInt(absoluteTa, 3));
    return absoluteTa / (1.0 + M / std::pow(n / (Psi * furnaceEmissivity), 0.6)) -
           kRadiationKelvinOffset;
}

// The adiabatic temperature of the flue gas `gas` (see below).
double adiabaticTemperature(double Q, const FluegasComposition& gas) {
    return settledFixedPoint([&](double t) { return Q / fluegasHeatCapacityOf(t, gas); },
                             [&](double t) { return t * fluegasHeatCapacityOf(t, gas) - Q; },
                             kAdiabaticStart, kTemperatureTolerance);
}

} // namespace

// The flue gas's composition does not change with its temperature: each routine works it out
// once.
double adiabaticTemperature(double f, double Q, const double* fuel) {
    // The heat balance t * Cg(t) = Q, solved as t = Q / Cg(t). The mean heat capacity of the
    // fits falls above about 2200 °C, so t * Cg(t) has a maximum (near 3150 °C, 34900 kJ/kg
    // for a coal of 56 % carbon at f = 1.18): a larger Q has no solution at all, and the plain
    // iteration then wanders for ever. The bracketed search works on the balance itself,
    // which is continuous where Q / Cg(t) is not (Cg changes sign far above that maximum).
    return adiabaticTemperature(Q, fluegasComposition(f, fuel));
}

double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, const double* fuel) {
    const FluegasComposition gas = fluegasComposition(f, fuel);
    const double ta = adiabaticTemperature(Q, gas);
    return furnaceBalanceStep(tg, ta, Q, Bo, Fkp, s, Psi, M, gas);
}

double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, const double* fuel) {
    const FluegasComposition gas = fluegasComposition(f, fuel);
    const double ta = adiabaticTemperature(Q, gas);
    auto next = [&](double t) { return furnaceBalanceStep(t, ta, Q, Bo, Fkp, s, Psi, M, gas); };
    return settledFixedPoint(
        next, [&](double t) { return next(t) - t; }, tg, kTemperatureTolerance);
}

} // namespace boilerfn
