#include "steam/if97/region3.hpp"

#include <cmath>

#include "steam/if97/constants.hpp"
#include "steam/if97/series.hpp"

namespace boilerfn::if97 {
namespace {

// Table 30: the coefficient n₁ of the term n₁ ln δ, and the coefficients and exponents of
// φ - n₁ ln δ = Σ nᵢ δ^Iᵢ τ^Jᵢ, i = 2 to 40.
constexpr double kLogCoefficient = 0.10658070028513e1;
constexpr Term kTerms[] = {
    { 0,  0,  -0.15732845290239e2},
    { 0,  1,   0.20944396974307e2},
    { 0,  2,  -0.76867707878716e1},
    { 0,  7,   0.26185947787954e1},
    { 0, 10,  -0.28080781148620e1},
    { 0, 12,   0.12053369696517e1},
    { 0, 23, -0.84566812812502e-2},
    { 1,  2,  -0.12654315477714e1},
    { 1,  6,  -0.11524407806681e1},
    { 1, 15,   0.88521043984318e0},
    { 1, 17,  -0.64207765181607e0},
    { 2,  0,   0.38493460186671e0},
    { 2,  2,  -0.85214708824206e0},
    { 2,  6,   0.48972281541877e1},
    { 2,  7,  -0.30502617256965e1},
    { 2, 22,  0.39420536879154e-1},
    { 2, 26,   0.12558408424308e0},
    { 3,  0,  -0.27999329698710e0},
    { 3,  2,   0.13899799569460e1},
    { 3,  4,  -0.20189915023570e1},
    { 3, 16, -0.82147637173963e-2},
    { 3, 26,  -0.47596035734923e0},
    { 4,  0,  0.43984074473500e-1},
    { 4,  2,  -0.44476435428739e0},
    { 4,  4,   0.90572070719733e0},
    { 4, 26,   0.70522450087967e0},
    { 5,  1,   0.10770512626332e0},
    { 5,  3,  -0.32913623258954e0},
    { 5, 26,  -0.50871062041158e0},
    { 6,  0, -0.22175400873096e-1},
    { 6,  2,  0.94260751665092e-1},
    { 6, 26,   0.16436278447961e0},
    { 7,  2, -0.13503372241348e-1},
    { 8, 26, -0.14834345352472e-1},
    { 9,  2,  0.57922953628084e-3},
    { 9, 26,  0.32308904703711e-2},
    {10,  0,  0.80964802996215e-4},
    {10,  1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
};

constexpr unsigned kNeedsPressure = kDa | kDaDa;

} // namespace

unsigned helmholtzNeeds(Quantity q) {
    switch (q) {
    case Quantity::volume:
        return 0u;
    case Quantity::enthalpy:
        return kDa | kDb;
    case Quantity::entropy:
        return kValue | kDb;
    case Quantity::internalEnergy:
        return kDb;
    case Quantity::cv:
        return kDbDb;
    case Quantity::cp:
    case Quantity::soundSpeed:
        return kDa | kDaDa | kDbDb | kDaDb;
    }
    return kAllDerivatives;
}

template <unsigned Need> HelmholtzDerivatives region3Helmholtz(double delta, double tau) {
    const Powers<-2, 11> a(delta);
    const Powers<-2, 26> b(tau);
    const SeriesDerivatives s = sumSeries<Need>(kTerms, a, b);
    HelmholtzDerivatives d{s.f, s.fa, s.fb, s.faa, s.fbb, s.fab};
    if constexpr ((Need & kValue) != 0)
        d.f += kLogCoefficient * std::log(delta);
    if constexpr ((Need & kDa) != 0)
        d.d += kLogCoefficient / delta;
    if constexpr ((Need & kDaDa) != 0)
        d.dd -= kLogCoefficient / (delta * delta);
    return d;
}

template HelmholtzDerivatives region3Helmholtz<kDa | kDb>(double, double);
template HelmholtzDerivatives region3Helmholtz<kValue | kDb>(double, double);
template HelmholtzDerivatives region3Helmholtz<kDb>(double, double);
template HelmholtzDerivatives region3Helmholtz<kDbDb>(double, double);
template HelmholtzDerivatives region3Helmholtz<kDa | kDaDa | kDbDb | kDaDb>(double, double);
template HelmholtzDerivatives region3Helmholtz<kNeedsPressure>(double, double);
template HelmholtzDerivatives region3Helmholtz<kAllDerivatives>(double, double);

double helmholtzPressure(double rho, double T, double delta, const HelmholtzDerivatives& d) {
    return rho * kGasConstant * T * delta * d.d * 1.0e-6;
}

double helmholtzQuantity(Quantity q, double rho, double T, double delta, double tau,
                         const HelmholtzDerivatives& d) {
    const double RT = kGasConstant * T;
    switch (q) {
    case Quantity::volume:
        return 1.0 / rho;
    case Quantity::enthalpy:
        return RT * (tau * d.t + delta * d.d);
    case Quantity::entropy:
        return kGasConstant * (tau * d.t - d.f);
    case Quantity::internalEnergy:
        return RT * tau * d.t;
    case Quantity::cv:
        return -kGasConstant * tau * tau * d.tt;
    case Quantity::cp: {
        const double x = delta * d.d - delta * tau * d.dt;
        return kGasConstant *
               (-tau * tau * d.tt + x * x / (2.0 * delta * d.d + delta * delta * d.dd));
    }
    case Quantity::soundSpeed: {
        const double x = delta * d.d - delta * tau * d.dt;
        return std::sqrt(RT *
                         (2.0 * delta * d.d + delta * delta * d.dd - x * x / (tau * tau * d.tt)));
    }
    }
    return std::nan("");
}

double region3(Quantity q, double rho, double T) {
    const double delta = rho / kCriticalDensity;
    const double tau = kCriticalTemperature / T;
    switch (q) {
    case Quantity::volume:
        return 1.0 / rho;
    case Quantity::enthalpy:
        return helmholtzQuantity(q, rho, T, delta, tau, region3Helmholtz<kDa | kDb>(delta, tau));
    case Quantity::entropy:
        return helmholtzQuantity(q, rho, T, delta, tau, region3Helmholtz<kValue | kDb>(delta, tau));
    case Quantity::internalEnergy:
        return helmholtzQuantity(q, rho, T, delta, tau, region3Helmholtz<kDb>(delta, tau));
    case Quantity::cv:
        return helmholtzQuantity(q, rho, T, delta, tau, region3Helmholtz<kDbDb>(delta, tau));
    case Quantity::cp:
    case Quantity::soundSpeed:
        return helmholtzQuantity(q, rho, T, delta, tau,
                                 region3Helmholtz<kDa | kDaDa | kDbDb | kDaDb>(delta, tau));
    }
    return std::nan("");
}

PressureSlope region3Pressure(double rho, double T) {
    const double delta = rho / kCriticalDensity;
    const double tau = kCriticalTemperature / T;
    const HelmholtzDerivatives d = region3Helmholtz<kNeedsPressure>(delta, tau);
    const double RT = kGasConstant * T * 1.0e-6; // MPa·m³/kg
    return {rho * RT * delta * d.d, RT * (2.0 * delta * d.d + delta * delta * d.dd)};
}

} // namespace boilerfn::if97
