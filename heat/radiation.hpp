// Radiation of the flue gas: its emissivity and its radiative heat-transfer coefficient to a
// wall. Temperatures in °C, turned absolute with 273.13 as the radiation formulas state.
#pragma once

namespace boilerfn {

// Absolute temperature of the radiation and furnace formulas, K at 0 °C.
inline constexpr double kRadiationKelvinOffset = 273.13;

// Radiative coefficient in W/(m²·K) of flue gas at tg with emissivity emis to a surface at
// tsurf (wall emissivity 0.85).
double alphaRadiation(double tg, double tsurf, double emis);

} // namespace boilerfn
