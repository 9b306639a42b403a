#include "steam/if97/viscosity.hpp"

#include <cmath>

#include "steam/if97/constants.hpp"
#include "steam/if97/series.hpp"

namespace boilerfn::if97 {
namespace {

// Table 1: the coefficients H₀ to H₃ of μ̄₀ = 100 √T̄ / Σ Hᵢ / T̄ⁱ, Eq. (11).
constexpr double kDilute[] = {
    1.67752,
    2.20462,
    0.6366564,
    -0.241605,
};

// Table 2: the coefficients Hᵢⱼ of μ̄₁ = exp(ρ̄ Σ Hᵢⱼ (1/T̄ - 1)ⁱ (ρ̄ - 1)ʲ), Eq. (12), the
// nonzero ones, as (i, j, Hᵢⱼ).
constexpr Term kResidual[] = {
    {0, 0,  5.20094e-1},
    {1, 0,  8.50895e-2},
    {2, 0,  -1.08374e0},
    {3, 0, -2.89555e-1},
    {0, 1,  2.22531e-1},
    {1, 1,  9.99115e-1},
    {2, 1,   1.88797e0},
    {3, 1,   1.26613e0},
    {5, 1,  1.20573e-1},
    {0, 2, -2.81378e-1},
    {1, 2, -9.06851e-1},
    {2, 2, -7.72479e-1},
    {3, 2, -4.89837e-1},
    {4, 2, -2.57040e-1},
    {0, 3,  1.61913e-1},
    {1, 3,  2.57399e-1},
    {0, 4, -3.25372e-2},
    {3, 4,  6.98452e-2},
    {4, 5,  8.72102e-3},
    {3, 6, -4.35673e-3},
    {5, 6, -5.93264e-4},
};

constexpr double kReferenceViscosity = 1.0e-6; // μ*, Pa·s

} // namespace

double viscosity(double rho, double T) {
    const double Tr = T / kCriticalTemperature;
    const double rhor = rho / kCriticalDensity;
    const double inverseT = 1.0 / Tr;
    const double sum0 =
        kDilute[0] + inverseT * (kDilute[1] + inverseT * (kDilute[2] + inverseT * kDilute[3]));
    const double mu0 = 100.0 * std::sqrt(Tr) / sum0;
    const double mu1 = std::exp(
        rhor * sumTerms(kResidual, Powers<0, 5>(inverseT - 1.0), Powers<0, 6>(rhor - 1.0)));
    return kReferenceViscosity * mu0 * mu1;
}

} // namespace boilerfn::if97
