// Properties of water and steam from pressure and entropy, pressure and enthalpy, or
// temperature and specific volume, wet steam included. Units: t in °C, p in MPa, v in m³/kg,
// h in J/kg, s in J/(kg·K), x dimensionless. Each routine classifies its state once and
// reads the saturation values of that classification from lastSatState; the routines are
// therefore not safe for overlapping calls. States outside the formulation give kUndefined.
#pragma once

namespace boilerfn {

// From pressure p and entropy s.
double temperaturePS(double p, double s); // °C
double enthalpyPS(double p, double s);    // J/kg
double volumePS(double p, double s);      // m³/kg
double drynessPS(double p, double s);     // dryness fraction, -999 at and above 22.12 MPa

// From pressure p and enthalpy h.
double temperaturePH(double p, double h); // °C
double entropyPH(double p, double h);     // J/(kg·K)
double volumePH(double p, double h);      // m³/kg
double drynessPH(double p, double h);     // dryness fraction, -999 at and above 22.12 MPa

// From temperature t and specific volume v.
double pressureTV(double t, double v); // MPa
double entropyTV(double t, double v);  // J/(kg·K)
double enthalpyTV(double t, double v); // J/kg

} // namespace boilerfn
