// The backward equations of region 2 of IAPWS-IF97, in its subregions 2a (p <= 4 MPa), 2b and
// 2c: the B2bc equation between 2b and 2c, Eqs. (20) and (21) with Table 19; the temperature
// from pressure and enthalpy, Eqs. (22) to (24) with Tables 20 to 22; and from pressure and
// entropy, Eqs. (25) to (27) with Tables 25 to 27, where the line s = 5.85 kJ/(kg·K)
// parts 2b from 2c. Revised Release on the IAPWS Industrial Formulation 1997,
// IAPWS R7-97(2012), Section 6.3. They agree with the forward equation to within 10 mK (2a)
// and 25 mK (2b, 2c); the solvers finish them by Newton steps on Eq. (15).
#pragma once

namespace boilerfn::if97 {

// Enthalpy [J/kg] of the B2bc line at p [MPa] (6.5467 MPa to 100 MPa), Eq. (21).
double boundary2bcEnthalpy(double p);

// Pressure [MPa] of the B2bc line at h [J/kg], Eq. (20).
double boundary2bcPressure(double h);

// T [K] of region 2 from p [MPa] and h [J/kg], in the subregion that (p, h) lies in.
double region2TemperaturePH(double p, double h);

// T [K] of region 2 from p [MPa] and s [J/(kg·K)], in the subregion that (p, s) lies in.
double region2TemperaturePS(double p, double s);

} // namespace boilerfn::if97
