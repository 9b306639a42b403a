#include "steam/if97/conductivity.hpp"

#include <cmath>
#include <numbers>

#include "steam/if97/constants.hpp"

namespace boilerfn::if97 {
namespace {

// Table 1: the coefficients L₀ to L₄ of λ̄₀ = √T̄ / Σ Lₖ / T̄ᵏ, Eq. (16).
constexpr double kDilute[] = {
    2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3, 4.096266e-4,
};

// Table 2: the coefficients Lᵢⱼ of λ̄₁ = exp(ρ̄ Σ Lᵢⱼ (1/T̄ - 1)ⁱ (ρ̄ - 1)ʲ), Eq. (17); a row
// per i = 0 to 4, a column per j = 0 to 5.
constexpr double kResidual[5][6] = {
    { 1.60397357, -0.646013523,  0.111443906,  0.102997357, -0.0504123634,  0.00609859258},
    { 2.33771842,  -2.78843778,   1.53616167, -0.463045512,  0.0832827019, -0.00719201245},
    { 2.19650529,  -4.54580785,   3.55777244,  -1.40944978,   0.275418278,  -0.0205938816},
    {-1.21051378,   1.60812989, -0.621178141, 0.0716373224,           0.0,            0.0},
    { -2.7203370,   4.57586331,  -3.18369245,    1.1168348,   -0.19268305,    0.012913842},
};

// Table 6: the coefficients Aᵢⱼ of ζ(T̄_R, ρ̄) = (Σ Aᵢⱼ ρ̄ⁱ)⁻¹, Eq. (26); a row per i = 0 to 5,
// a column per range j of ρ̄, the ranges ending at the bounds below (the last one open).
constexpr double kReferenceSusceptibility[6][5] = {
    { 6.53786807199516,  6.52717759281799,  5.35500529896124,   1.55225959906681,1.11999926419994                                                                                 },
    {-5.61149954923348, -6.30816983387575, -3.96415689925446,  0.464621290821181, 0.595748562571649},
    { 3.39624167361325,  8.08379285492595,  8.91990208918795,   8.93237374861479,  9.88952565078920},
    {-2.27492629730878, -9.82240510197603, -12.0338729505790,  -11.0321960061126, -10.3255051147040},
    { 10.2631854662709,  12.1358413791395,  9.19494865194302,   6.16780999933360,  4.66861294457414},
    { 1.97815050331519, -5.54349664571295, -2.16866274479712, -0.965458722086812,
     -0.503243546373828                                                                            },
};
constexpr double kSusceptibilityRanges[] = {0.310559006, 0.776397516, 1.242236025, 1.863354037};

// The constants of the critical enhancement, Eqs. (18) to (24) and Table 3 of the release.
constexpr double kLambda = 177.8514;          // Λ
constexpr double kInverseCutoff = 0.40e-9;    // q_D⁻¹, m
constexpr double kNu = 0.630;                 // ν
constexpr double kGamma = 1.239;              // γ
constexpr double kXi0 = 0.13e-9;              // ξ₀, m
constexpr double kGamma0 = 0.06;              // Γ₀
constexpr double kReferenceTemperature = 1.5; // T̄_R
// The gas constant of the release's c̄p = cp/R, J/(kg·K) (IAPWS-95's, not IF97's).
constexpr double kReleaseGasConstant = 461.51805;

constexpr double kReferenceConductivity = 1.0e-3; // λ*, W/(m·K)
constexpr double kReferenceViscosity = 1.0e-6;    // μ*, Pa·s

double referenceSusceptibility(double rhor) {
    int j = 0;
    while (j < 4 && rhor > kSusceptibilityRanges[j])
        ++j;
    double sum = 0.0;
    for (int i = 5; i >= 0; --i)
        sum = sum * rhor + kReferenceSusceptibility[i][j];
    return 1.0 / sum;
}

} // namespace

double backgroundConductivity(double rho, double T) {
    const double Tr = T / kCriticalTemperature;
    const double rhor = rho / kCriticalDensity;
    const double inverseT = 1.0 / Tr;
    double sum0 = 0.0;
    for (int k = 4; k >= 0; --k)
        sum0 = sum0 * inverseT + kDilute[k];
    const double lambda0 = std::sqrt(Tr) / sum0;
    double sum1 = 0.0;
    double powerT = 1.0;
    for (int i = 0; i < 5; ++i) {
        double row = 0.0;
        for (int j = 5; j >= 0; --j)
            row = row * (rhor - 1.0) + kResidual[i][j];
        sum1 += powerT * row;
        powerT *= inverseT - 1.0;
    }
    return kReferenceConductivity * lambda0 * std::exp(rhor * sum1);
}

double criticalEnhancement(double rho, double T, const EnhancementInputs& in) {
    const double Tr = T / kCriticalTemperature;
    const double rhor = rho / kCriticalDensity;
    // ζ = (∂ρ̄/∂p̄)_T = (pc/ρc) (∂ρ/∂p)_T at the state and at T̄_R, Eqs. (21) and (26).
    const double zeta = kCriticalPressure / kCriticalDensity * in.drhodp;
    double dchi = rhor * (zeta - referenceSusceptibility(rhor) * kReferenceTemperature / Tr);
    if (!(dchi > 0.0))
        dchi = 0.0;
    const double xi = kXi0 * std::pow(dchi / kGamma0, kNu / kGamma);
    const double y = xi / kInverseCutoff;
    if (y < 1.2e-7)
        return 0.0;
    const double inverseKappa = in.cv / in.cp;
    const double Z = 2.0 / (std::numbers::pi * y) *
                     ((1.0 - inverseKappa) * std::atan(y) + inverseKappa * y -
                      (1.0 - std::exp(-1.0 / (1.0 / y + y * y / (3.0 * rhor * rhor)))));
    const double cpr = in.cp / kReleaseGasConstant;
    const double mur = in.mu / kReferenceViscosity;
    return kReferenceConductivity * kLambda * rhor * cpr * Tr / mur * Z;
}

double conductivity(double rho, double T, const EnhancementInputs& in) {
    return backgroundConductivity(rho, T) + criticalEnhancement(rho, T, in);
}

} // namespace boilerfn::if97
