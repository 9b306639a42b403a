#include "steam/if97/region5.hpp"

#include "steam/if97/ideal_gas.hpp"

namespace boilerfn::if97 {
namespace {

// Table 37: coefficients and exponents of the ideal-gas part γ°, i = 1 to 6.
constexpr IdealTerm kIdealTerms[] = {
    { 0,  -0.13179983674201e2},
    { 1,   0.68540841634434e1},
    {-3, -0.24805148933466e-1},
    {-2,   0.36901534980333e0},
    {-1,  -0.31161318213925e1},
    { 2,  -0.32961626538917e0},
};

// Table 38: coefficients and exponents of the residual part γʳ = Σ nᵢ π^Iᵢ τ^Jᵢ, i = 1 to 6.
constexpr Term kResidualTerms[] = {
    {1, 1,  0.15736404855259e-2},
    {1, 2,  0.90153761673944e-3},
    {1, 3, -0.50270077677648e-2},
    {2, 3,  0.22440037409485e-5},
    {2, 9, -0.41163275453471e-5},
    {3, 7,  0.37919454822955e-7},
};

struct Region5 {
    static constexpr double kPressureScale = kRegion5PressureScale;
    static constexpr double kTemperatureScale = kRegion5TemperatureScale;
    template <unsigned Need> static GibbsDerivatives gibbs(double pi, double tau) {
        return region5Gibbs<Need>(pi, tau);
    }
};

} // namespace

template <unsigned Need> GibbsDerivatives region5Gibbs(double pi, double tau) {
    const Powers<-5, 9> t(tau);
    const Powers<-1, 3> a(pi);
    const SeriesDerivatives r = sumSeries<Need>(kResidualTerms, a, t);
    return idealGasGibbs<Need>(kIdealTerms, pi, t) +
           GibbsDerivatives{r.f, r.fa, r.fb, r.faa, r.fbb, r.fab};
}

template GibbsDerivatives region5Gibbs<kDa>(double, double);
template GibbsDerivatives region5Gibbs<kDb>(double, double);
template GibbsDerivatives region5Gibbs<kValue | kDb>(double, double);
template GibbsDerivatives region5Gibbs<kDa | kDb>(double, double);
template GibbsDerivatives region5Gibbs<kDbDb>(double, double);
template GibbsDerivatives region5Gibbs<kDa | kDaDa | kDbDb | kDaDb>(double, double);
template GibbsDerivatives region5Gibbs<kDb | kDbDb>(double, double);
template GibbsDerivatives region5Gibbs<kValue | kDb | kDbDb>(double, double);
template GibbsDerivatives region5Gibbs<kDa | kDaDa>(double, double);
template GibbsDerivatives region5Gibbs<kAllDerivatives>(double, double);

double region5(Quantity q, double T, double p) {
    return gibbsQuantityAt<Region5>(q, T, p);
}

} // namespace boilerfn::if97
