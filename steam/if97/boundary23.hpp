// The boundary between regions 2 and 3 of IAPWS-IF97 (the B23 line, 623.15 K to 863.15 K,
// 16.529 MPa to 100 MPa): the pressure of Eq. (5) and the temperature of Eq. (6), with the
// coefficients of Table 1. Revised Release on the IAPWS Industrial Formulation 1997,
// IAPWS R7-97(2012), Section 4.
#pragma once

namespace boilerfn::if97 {

// Pressure [MPa] of the B23 line at T [K].
double boundary23Pressure(double T);

// Temperature [K] of the B23 line at p [MPa].
double boundary23Temperature(double p);

} // namespace boilerfn::if97
