// Constants of "The IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water
// and Steam" (IAPWS-IF97; Revised Release IAPWS R7-97, 2007): the specific gas constant and
// the critical point, Eqs. (1) to (4), and the bounds of the regions (Fig. 1 of the release).
//
// The IF97 routines work in T in K, p in MPa, ρ in kg/m³, v in m³/kg and, for the energies,
// J/kg and J/(kg·K): the release's kJ times 1000, as the library's water and steam routines
// take them.
#pragma once

namespace boilerfn::if97 {

inline constexpr double kGasConstant = 461.526;         // R, J/(kg·K), Eq. (1)
inline constexpr double kCriticalTemperature = 647.096; // Tc, K, Eq. (2)
inline constexpr double kCriticalPressure = 22.064;     // pc, MPa, Eq. (3)
inline constexpr double kCriticalDensity = 322.0;       // ρc, kg/m³, Eq. (4)

inline constexpr double kCelsiusOffset = 273.15; // T [K] = t [°C] + 273.15

// Bounds of the regions in temperature (K) and pressure (MPa).
inline constexpr double kTriplePointTemperature = 273.16;     // 0.01 °C
inline constexpr double kLowestTemperature = 273.15;          // lower end of regions 1 and 2
inline constexpr double kRegion13Temperature = 623.15;        // regions 1 and 3 meet at 350 °C
inline constexpr double kRegion23LowestTemperature = 623.15;  // where the B23 line starts
inline constexpr double kRegion23HighestTemperature = 863.15; // B23 at 100 MPa
inline constexpr double kRegion25Temperature = 1073.15;       // upper end of region 2, 800 °C
inline constexpr double kHighestTemperature = 2273.15;        // upper end of region 5
inline constexpr double kHighestPressure = 100.0;             // regions 1 to 3
inline constexpr double kRegion5HighestPressure = 50.0;       // region 5

} // namespace boilerfn::if97
