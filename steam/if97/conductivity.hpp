// The thermal conductivity of water and steam by the IAPWS Formulation 2011 for the Thermal
// Conductivity of Ordinary Water Substance (IAPWS R15-11): λ = λ* (λ̄₀ λ̄₁ + λ̄₂), Eqs. (10)
// to (24) with the coefficients of Tables 1 and 2, and the critical enhancement λ̄₂ evaluated
// as the release recommends for industrial use: ρ, cp, cv and (∂ρ/∂p)_T from
// IAPWS-IF97, the viscosity from the industrial form of IAPWS R12-08, and the reference
// susceptibility ζ(T̄_R, ρ̄) from Eq. (26) with the coefficients of Table 6.
#pragma once

namespace boilerfn::if97 {

// λ̄₀ λ̄₁ in W/(m·K): the conductivity without its critical enhancement, at ρ [kg/m³], T [K].
double backgroundConductivity(double rho, double T);

// What the critical enhancement takes of a state besides ρ [kg/m³] and T [K]: cp and cv
// [J/(kg·K)], (∂ρ/∂p)_T [kg/(m³·MPa)] and the viscosity μ [Pa·s].
struct EnhancementInputs {
    double cp;
    double cv;
    double drhodp;
    double mu;
};

// The critical enhancement λ* λ̄₂, W/(m·K).
double criticalEnhancement(double rho, double T, const EnhancementInputs& in);

// The thermal conductivity λ = λ* (λ̄₀ λ̄₁ + λ̄₂), W/(m·K).
double conductivity(double rho, double T, const EnhancementInputs& in);

} // namespace boilerfn::if97
