// The dynamic viscosity of water and steam by the IAPWS Formulation 2008 for the Viscosity of
// Ordinary Water Substance (IAPWS R12-08), in its form for industrial use: μ = μ* μ̄₀(T̄) μ̄₁(T̄, ρ̄)
// with the critical enhancement μ̄₂ set to 1 as the release allows for industrial use, Eqs. (10)
// to (12) with the coefficients of Tables 1 and 2; the density comes from IAPWS-IF97.
#pragma once

namespace boilerfn::if97 {

// Dynamic viscosity [Pa·s] at ρ [kg/m³] and T [K].
double viscosity(double rho, double T);

} // namespace boilerfn::if97
