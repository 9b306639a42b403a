// Properties of water and steam: the saturation line, saturated water and steam, single-phase
// states from temperature and pressure, the inverse functions from (p, s), (p, h) and (t, v),
// and viscosity and thermal conductivity.
//
// Units: t in °C, p in MPa, v in m³/kg, h in J/kg, s and cp in J/(kg·K), viscosity in Pa·s,
// conductivity in W/(m·K), dryness fraction x dimensionless (the user functions take and
// give kJ where these take J). No routine checks its arguments. The ranges below are those
// that the user functions check; outside them a routine gives NaN where the formulation has
// no state, and otherwise whatever its formula gives there.
//
// The routines keep no state between calls: each call computes what it needs on its own
// stack, so calls from any number of threads at once give exactly the serial results.
//
// The states of steam_state.hpp give several properties of one state for one solve.
//
// The formulas, tolerances and edges written below are those of the library's own
// formulation (boilerfn::core, the current and legacy editions). The IF97 edition
// (boilerfn::if97) has the same routines by IAPWS-IF97: cp from the derivatives of its
// equations, the inverse states exact to its forward equations, no saturated state above its
// critical point (373.946 °C, 22.064 MPa: NaN up to the bounds the user functions check),
// values from 0 °C; each field's page in docs/ says so under "The formulation of each
// edition".
#pragma once

#include "boilerfn/steam_state.hpp"

namespace boilerfn {

// ---- Saturation line: two separate fits, not exact inverses of each other -----------------

// Saturation pressure in MPa at t, for 0.01 <= t <= 374.12 °C. Outside it the fit is
// extrapolated (values without meaning, 0.00061075 MPa at 0 °C) up to about 408.2 °C, and
// NaN beyond.
double satPressure(double t);

// Saturation temperature in °C at p, for 0.0006112 <= p <= 22.115 MPa. Outside it the fit is
// extrapolated (without meaning: 8.09 °C at 0.0001 MPa, 374.46 °C at 22.2 MPa); +inf at
// p = 0, NaN for p < 0.
double satTemperature(double p);

// ---- Saturated water (dryness 0) and saturated steam (dryness 1) at the temperature t ----
// For 0.01 <= t <= 374.12 °C. NaN below 0.01 °C and above 374.1165481 °C, where there is no
// saturated state; the steam routines also from about 374.1058 °C, where the steam equation
// has no vapour root (values reappear at scattered temperatures in the last 0.0001 K).

double satLiquidVolume(double t);   // m³/kg
double satVapourVolume(double t);   // m³/kg
double satLiquidEnthalpy(double t); // J/kg
double satVapourEnthalpy(double t); // J/kg
double satLiquidEntropy(double t);  // J/(kg·K)
double satVapourEntropy(double t);  // J/(kg·K)

// Isobaric specific heat capacity of saturated water and of saturated steam, J/(kg·K), for
// 0.01 <= t <= 374.0 °C: one-sided differences over 0.1 K along the saturation isobar, on the
// single-phase side. Above 374.0 °C they rise steeply towards the critical point (about
// 7.7e5 and 1.1e6 at 374.1 °C) and are NaN where the saturated state is.
double satLiquidCp(double t);
double satVapourCp(double t);

// ---- One phase from temperature t and pressure p -------------------------------------------
// For 0.01 <= t <= 800 °C and 0.0006112 <= p <= 100 MPa; NaN outside the formulation (below
// 0.01 °C, above 800 °C, above 100 MPa, below 0.00061119 MPa, the saturation pressure at
// 0.01 °C). The state is the one phase that (t, p) gives, never wet steam.

double volumeTP(double t, double p);   // specific volume, m³/kg
double enthalpyTP(double t, double p); // specific enthalpy, J/kg
double entropyTP(double t, double p);  // specific entropy, J/(kg·K)

// Isobaric specific heat capacity, J/(kg·K): a one-sided difference of enthalpyTP over
// 0.01 K that stays within the region of the state.
double cpTP(double t, double p);

// ---- Inverse functions, wet steam included --------------------------------------------------
// From (p, s) and (p, h): p from 0.0006112 to 100 MPa, s and h not checked. A wet state gives
// the saturation temperature and the dryness-weighted mixture of the saturated values. NaN
// where the state lies outside the formulation: p outside the pressure range of the (t, p)
// routines, a negative (however small), NaN or infinite s or h, one above the value of
// 800 °C at p (that value as the (t, p) routines return it gives 800 °C), or one
// below the value of 0.01 °C by more than the tolerance; and the mixtures (not the
// temperature) of wet steam at isolated pressures near 22.05-22.10 MPa, where the saturated
// liquid cannot be found. The temperature comes from an iteration with a tolerance of 0.001
// in t/647.3 K, 0.65 K: it usually lies within hundredths of a kelvin of the temperature of
// the state, within a few tenths close to the critical point, and may lie up to 0.65 K below
// 0.01 °C (temperaturePH(1, 0) is -0.23 °C).

double temperaturePS(double p, double s); // °C
double enthalpyPS(double p, double s);    // J/kg
double volumePS(double p, double s);      // m³/kg
double temperaturePH(double p, double h); // °C
double entropyPH(double p, double h);     // J/(kg·K)
double volumePH(double p, double h);      // m³/kg

// The dryness drynessPS and drynessPH return at and above 22.12 MPa, a marker, not a dryness.
inline constexpr double kNoDryness = -999.0;

// Dryness fraction of (p, s) and of (p, h) against the saturated values at the saturation
// temperature of p, not clamped: below 0 for water, above 1 for superheated steam. -999 at
// and above 22.12 MPa, where there is no saturation state; NaN from about 22.1068 MPa up to
// there, where the saturation temperature of p has no saturated vapour (see above). Below
// 0.0006112 MPa the saturation temperature is the fit's extrapolation.
double drynessPS(double p, double s);
double drynessPH(double p, double h);

// From temperature t and specific volume v: t from 0.01 to 800 °C, v not checked. NaN for t
// outside that range or a v that is not positive and finite. A wet state gives the
// saturation pressure of t and the mixture of the saturated values by the volume fraction.
double pressureTV(double t, double v); // MPa
double entropyTV(double t, double v);  // J/(kg·K)
double enthalpyTV(double t, double v); // J/kg

// ---- Viscosity and thermal conductivity ---------------------------------------------------
// The IAPS equations for the viscosity (1975, without a critical enhancement) and for the
// thermal conductivity (1977, with the critical enhancement), on the densities above.

// Dynamic viscosity and thermal conductivity of saturated water and saturated steam at the
// saturation temperature t, for 0.01 <= t <= 374.0 °C; NaN where the saturated state is, and
// the conductivity of steam also from 0.01 to 0.0151 °C, where its density difference falls
// below the lowest pressure of the formulation.
double satLiquidViscosity(double t);    // Pa·s
double satVapourViscosity(double t);    // Pa·s
double satLiquidConductivity(double t); // W/(m·K)
double satVapourConductivity(double t); // W/(m·K)

// Dynamic viscosity in Pa·s and thermal conductivity in W/(m·K) of the one-phase state
// (t, p), in the ranges of the (t, p) routines and NaN outside the formulation; the
// conductivity of steam also from 0.01 to about 0.0153 °C below its saturation pressure.
double viscosityTP(double t, double p);
double conductivityTP(double t, double p);

// Dynamic viscosity in Pa·s of (p, h), p from 0.0006112 to 100 MPa: for a dryness 0 <= x <= 1
// the x-weighted mean of the saturated viscosities at the temperature of (p, h), otherwise
// (and always from about 22.1068 MPa on, where the dryness is NaN or -999) the one-phase
// viscosity at that temperature and p. NaN where (p, h) has no state, as for temperaturePH.
double viscosityPH(double p, double h);

// Dynamic viscosity in Pa·s at the temperature t and the specific volume v: the viscosity
// equation itself, at a volume the caller has (the three routines above are it at the
// volumes of satLiquidVolume, satVapourVolume and volumeTP).
double viscosityTV(double t, double v);

} // namespace boilerfn
