// Mean isobaric specific heats between 0 °C and t of the flue-gas components, of moist
// combustion air and of ash, and the enthalpy of air formed from them (h = c·t), declared in
// the public header; here the composition of the air they assume.
#pragma once

#include "boilerfn/gas.hpp"

namespace boilerfn {

// Volume fractions of oxygen and nitrogen in dry air, and the water vapour that one cubic
// metre of dry air carries, m³/m³.
inline constexpr double kAirO2 = 0.21;
inline constexpr double kAirN2 = 0.79;
inline constexpr double kAirMoisture = 0.0161;

} // namespace boilerfn
