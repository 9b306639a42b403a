#include "steam/if97/region1.hpp"

namespace boilerfn::if97 {
namespace {

// Table 2: coefficients and exponents of γ = Σ nᵢ (7.1 - π)^Iᵢ (τ - 1.222)^Jᵢ, i = 1 to 34.
constexpr Term kTerms[] = {
    { 0,  -2,    0.14632971213167e0},
    { 0,  -1,   -0.84548187169114e0},
    { 0,   0,   -0.37563603672040e1},
    { 0,   1,    0.33855169168385e1},
    { 0,   2,   -0.95791963387872e0},
    { 0,   3,    0.15772038513228e0},
    { 0,   4,  -0.16616417199501e-1},
    { 0,   5,   0.81214629983568e-3},
    { 1,  -9,   0.28319080123804e-3},
    { 1,  -7,  -0.60706301565874e-3},
    { 1,  -1,  -0.18990068218419e-1},
    { 1,   0,  -0.32529748770505e-1},
    { 1,   1,  -0.21841717175414e-1},
    { 1,   3,  -0.52838357969930e-4},
    { 2,  -3,  -0.47184321073267e-3},
    { 2,   0,  -0.30001780793026e-3},
    { 2,   1,   0.47661393906987e-4},
    { 2,   3,  -0.44141845330846e-5},
    { 2,  17, -0.72694996297594e-15},
    { 3,  -4,  -0.31679644845054e-4},
    { 3,   0,  -0.28270797985312e-5},
    { 3,   6,  -0.85205128120103e-9},
    { 4,  -5,  -0.22425281908000e-5},
    { 4,  -2,  -0.65171222895601e-6},
    { 4,  10, -0.14341729937924e-12},
    { 5,  -8,  -0.40516996860117e-6},
    { 8, -11,  -0.12734301741641e-8},
    { 8,  -6,  -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31,  0.14478307828521e-19},
    {29, -38,  0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40,  0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
};

struct Region1 {
    static constexpr double kPressureScale = kRegion1PressureScale;
    static constexpr double kTemperatureScale = kRegion1TemperatureScale;
    template <unsigned Need> static GibbsDerivatives gibbs(double pi, double tau) {
        return region1Gibbs<Need>(pi, tau);
    }
};

} // namespace

template <unsigned Need> GibbsDerivatives region1Gibbs(double pi, double tau) {
    // With a = 7.1 - π and b = τ - 1.222: ∂/∂π = -∂/∂a and ∂/∂τ = ∂/∂b.
    const Powers<-2, 32> a(7.1 - pi);
    const Powers<-43, 17> b(tau - 1.222);
    const SeriesDerivatives s = sumSeries<Need>(kTerms, a, b);
    return {s.f, -s.fa, s.fb, s.faa, s.fbb, -s.fab};
}

template GibbsDerivatives region1Gibbs<kDa>(double, double);
template GibbsDerivatives region1Gibbs<kDb>(double, double);
template GibbsDerivatives region1Gibbs<kValue | kDb>(double, double);
template GibbsDerivatives region1Gibbs<kDa | kDb>(double, double);
template GibbsDerivatives region1Gibbs<kDbDb>(double, double);
template GibbsDerivatives region1Gibbs<kDa | kDaDa | kDbDb | kDaDb>(double, double);
template GibbsDerivatives region1Gibbs<kDb | kDbDb>(double, double);
template GibbsDerivatives region1Gibbs<kValue | kDb | kDbDb>(double, double);
template GibbsDerivatives region1Gibbs<kDa | kDaDa>(double, double);
template GibbsDerivatives region1Gibbs<kAllDerivatives>(double, double);

double region1(Quantity q, double T, double p) {
    return gibbsQuantityAt<Region1>(q, T, p);
}

} // namespace boilerfn::if97
