// Mean isobaric specific heats between 0 °C and t of the flue-gas components, of moist
// combustion air and of ash, and the enthalpy of air formed from them (h = c·t). Gas values
// are per normal cubic metre, ash values per kilogram.
#pragma once

namespace boilerfn {

// Volume fractions of oxygen and nitrogen in dry air, and the water vapour that one cubic
// metre of dry air carries, m³/m³.
inline constexpr double kAirO2 = 0.21;
inline constexpr double kAirN2 = 0.79;
inline constexpr double kAirMoisture = 0.0161;

// Mean specific heat of carbon dioxide, 0 °C to t [°C], in J/(m³·K).
double meanCpCO2(double t);

// Mean specific heat of nitrogen, 0 °C to t [°C], in J/(m³·K).
double meanCpN2(double t);

// Mean specific heat of oxygen, 0 °C to t [°C], in J/(m³·K).
double meanCpO2(double t);

// Mean specific heat of water vapour, 0 °C to t [°C], in J/(m³·K).
double meanCpH2O(double t);

// Mean specific heat of moist air, 0 °C to t [°C], in J/(m³·K) per cubic metre of dry air:
// 0.21 O2 + 0.79 N2 + the 0.0161 m³ of water vapour that one cubic metre of dry air carries.
double meanCpAir(double t);

// Enthalpy of moist air at tg [°C], counted from 0 °C, in kJ/m³ of dry air.
double airEnthalpy(double tg);

// Mean specific heat of ash, 0 °C to t [°C], in J/(kg·K).
double meanCpAsh(double t);

} // namespace boilerfn
