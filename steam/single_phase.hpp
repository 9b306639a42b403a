// Properties of water and steam as one phase from temperature and pressure, in SI units:
// t in °C, p in MPa; NaN outside the formulation (0.01-800 °C, about 0.00061119-100 MPa).
#pragma once

namespace boilerfn {

// Specific volume, m3/kg.
double volumeTP(double t, double p);

// Specific enthalpy, J/kg.
double enthalpyTP(double t, double p);

// Specific entropy, J/(kg K).
double entropyTP(double t, double p);

// Isobaric specific heat capacity, J/(kg K): a one-sided difference of enthalpyTP over
// 0.01 K that stays within the region of the state.
double cpTP(double t, double p);

} // namespace boilerfn
