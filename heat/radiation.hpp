// Radiation of the flue gas: its emissivity and its radiative heat-transfer coefficient to a
// wall (declared in the public header). Temperatures in °C, turned absolute with 273.13 as
// the radiation formulas state.
#pragma once

#include "boilerfn/heat.hpp"
#include "combustion/fuel_model.hpp"

namespace boilerfn {

// Absolute temperature of the radiation and furnace formulas, K at 0 °C.
inline constexpr double kRadiationKelvinOffset = 273.13;

// Stefan-Boltzmann constant of the radiation and furnace formulas.
inline constexpr double kStefanBoltzmann = 5.67e-08; // W/(m²·K⁴)

// gasEmissivity(tg, f, s, fuel) on the flue-gas composition at (f, fuel).
double gasEmissivityOf(double tg, double s, const FluegasComposition& gas);

} // namespace boilerfn
