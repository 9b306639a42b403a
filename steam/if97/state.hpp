// A state of water or steam as IAPWS-IF97 describes it: its region and the variables of that
// region's equation (T and p for regions 1, 2 and 5, ρ and T for region 3), the dryness and
// the saturated ends of a wet state (region 4); found from (T, p), (p, h), (p, s) or (T, v),
// and the properties it gives.
//
// Units: T in K, p in MPa, ρ in kg/m³, v in m³/kg, h and u in J/kg, s, cp and cv in J/(kg·K).
// A state outside the formulation (T below 273.15 K or above 2273.15 K, p not positive or
// above 100 MPa, region 5 above 50 MPa, an h, s or v that no such state has) is of region 0,
// and its properties are NaN.
#pragma once

#include <limits>

#include "steam/if97/quantity.hpp"

namespace boilerfn::if97 {

// The regions of IAPWS-IF97 (Fig. 1 of the release); 0 outside the formulation.
enum Region : int {
    kNoRegion = 0,
    kRegion1 = 1, // compressed liquid, Eq. (7)
    kRegion2 = 2, // steam, Eq. (15)
    kRegion3 = 3, // the dense fluid about the critical point, Eq. (28)
    kRegion4 = 4, // wet steam on the saturation line, Eqs. (30) and (31)
    kRegion5 = 5, // high-temperature steam, Eq. (32)
};

struct State {
    Region region = kNoRegion;
    double T = std::numeric_limits<double>::quiet_NaN(); // K
    double p = std::numeric_limits<double>::quiet_NaN(); // MPa
    // Region 3: the density. Region 4 above 623.15 K: that of the saturated liquid, and in
    // rhoVapour that of the saturated vapour (both of region 3).
    double rho = std::numeric_limits<double>::quiet_NaN();
    double rhoVapour = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN(); // dryness of a wet state
};

// The region of (T, p) [K, MPa]: 1 up to 623.15 K above the saturation pressure, 2 at or
// below it, 3 from 623.15 K to the B23 line above its pressure, 2 beyond to 1073.15 K, 5 to
// 2273.15 K up to 50 MPa. Never 4: (T, p) gives one phase.
Region regionTP(double T, double p);

// The one-phase state at T [K] and p [MPa].
State stateTP(double T, double p);

// The saturated liquid and the saturated vapour at T [K], 273.15 K <= T <= 647.096 K: of
// regions 1 and 2 at the saturation pressure up to 623.15 K, of region 3 above, where
// p(ρ, T) = ps(T) on the liquid and on the vapour branch. Region 0 outside.
State saturatedLiquid(double T);
State saturatedVapour(double T);

// The states of (p, h), (p, s) [MPa, J/kg, J/(kg·K)] and (T, v) [K, m³/kg], wet steam
// included: the temperature from the backward equations of the region, finished by Newton's
// iteration on its forward equation.
State statePH(double p, double h);
State statePS(double p, double s);
State stateTV(double T, double v);

// The saturated liquid and vapour at the saturation temperature of the isobar p [MPa], the
// ends that the (p, h) and (p, s) states are wet between (regions 1 and 2 at p up to
// 623.15 K, region 3 above); region 0 where p has no saturation temperature.
State isobarLiquid(double p);
State isobarVapour(double p);

// The dryness of value [J/kg or J/(kg·K)] of q (enthalpy or entropy) on the isobar p,
// (value - q') / (q'' - q') between the ends above, not clamped; NaN where p has none.
double isobarDryness(double p, Quantity q, double value);

// A quantity of a state: of a wet state, the dryness-weighted mean of the saturated ends for
// volume, enthalpy, entropy and internal energy, and NaN for cp, cv and the speed of sound.
double property(const State& state, Quantity q);

// (∂ρ/∂p)_T [kg/(m³·MPa)] of a one-phase state; NaN for a wet one.
double densityPressureSlope(const State& state);

// Dynamic viscosity [Pa·s] and thermal conductivity [W/(m·K)] of a one-phase state (IAPWS
// 2008, industrial form; IAPWS 2011 with its industrial critical enhancement); NaN for a wet
// one.
double viscosity(const State& state);
double conductivity(const State& state);

} // namespace boilerfn::if97
