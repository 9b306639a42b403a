// Radiation of the flue gas: its emissivity and its radiative heat-transfer coefficient to a
// wall. Temperatures in °C, turned absolute with 273.13 as the radiation formulas state.
#pragma once

namespace boilerfn {

// Absolute temperature of the radiation and furnace formulas, K at 0 °C.
inline constexpr double kRadiationKelvinOffset = 273.13;

// Emissivity of the flue gas at tg of a fuel burnt with the excess-air ratio f, radiating
// through a layer of effective thickness s in m: the triatomic gases at 1 bar and, for a
// solid fuel, its fly ash. kUndefined for a fuel vector of a kind the combustion model does
// not admit.
double gasEmissivity(double tg, double f, double s, const double* fuel);

// Radiative coefficient in W/(m²·K) of flue gas at tg with emissivity emis to a surface at
// tsurf (wall emissivity 0.85).
double alphaRadiation(double tg, double tsurf, double emis);

} // namespace boilerfn
