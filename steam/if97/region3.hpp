// Region 3 of IAPWS-IF97 (the dense fluid about the critical point, 623.15 K <= T <= T_B23(p),
// p_B23(T) <= p <= 100 MPa): the dimensionless Helmholtz free energy φ(δ, τ) of Eq. (28)
// with the coefficients of Table 30, its derivatives (Table 32) and the properties they give
// (Table 31). Revised Release on the IAPWS Industrial Formulation 1997, IAPWS R7-97(2012),
// Section 7.
#pragma once

#include "steam/if97/quantity.hpp"

namespace boilerfn::if97 {

// φ and its derivatives in δ = ρ/ρc and τ = Tc/T; those not asked for stay 0.
struct HelmholtzDerivatives {
    double f = 0.0;  // φ
    double d = 0.0;  // φ_δ
    double t = 0.0;  // φ_τ
    double dd = 0.0; // φ_δδ
    double tt = 0.0; // φ_ττ
    double dt = 0.0; // φ_δτ
};

// The derivatives a quantity takes, as a set of Derivatives with a standing for δ and b for
// τ; pressure and its slope in ρ take kDa | kDaDa.
unsigned helmholtzNeeds(Quantity q);

// φ and the derivatives in Need at δ, τ (instantiated for the sets of helmholtzNeeds, for
// kDa | kDaDa and for kAllDerivatives).
template <unsigned Need> HelmholtzDerivatives region3Helmholtz(double delta, double tau);

// A quantity of region 3 at ρ [kg/m³] and T [K].
double region3(Quantity q, double rho, double T);

// Pressure p [MPa] of region 3 at ρ [kg/m³] and T [K], and its slope (∂p/∂ρ)_T [MPa·m³/kg].
struct PressureSlope {
    double p;
    double dpdrho;
};
PressureSlope region3Pressure(double rho, double T);

// The properties of a state from φ at ρ [kg/m³] and T [K]: p [MPa] and the rest as Quantity.
double helmholtzPressure(double rho, double T, double delta, const HelmholtzDerivatives& d);
double helmholtzQuantity(Quantity q, double rho, double T, double delta, double tau,
                         const HelmholtzDerivatives& d);

} // namespace boilerfn::if97
