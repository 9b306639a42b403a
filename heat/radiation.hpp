// Radiation of the flue gas: its emissivity and its radiative heat-transfer coefficient to a
// wall (declared in the public header). Temperatures in °C, turned absolute with 273.13 as
// the radiation formulas state.
#pragma once

#include "boilerfn/heat.hpp"

namespace boilerfn {

// Absolute temperature of the radiation and furnace formulas, K at 0 °C.
inline constexpr double kRadiationKelvinOffset = 273.13;

} // namespace boilerfn
