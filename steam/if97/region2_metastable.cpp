#include "steam/if97/region2_metastable.hpp"

#include "steam/if97/ideal_gas.hpp"
#include "steam/if97/region2.hpp"

namespace boilerfn::if97 {
namespace {

// Table 10 with the coefficients n°₁ and n°₂ of Eq. (18): the ideal-gas part γ°.
constexpr IdealTerm kIdealTerms[] = {
    { 0,  -0.96937268393049e1},
    { 1,   0.10087275970006e2},
    {-5, -0.56087911283020e-2},
    {-4,  0.71452738081455e-1},
    {-3,  -0.40710498223928e0},
    {-2,   0.14240819171444e1},
    {-1,  -0.43839511319450e1},
    { 2,  -0.28408632460772e0},
    { 3,  0.21268463753307e-1},
};

// Table 16: coefficients and exponents of the residual part γʳ = Σ nᵢ π^Iᵢ (τ - 0.5)^Jᵢ of
// Eq. (19), i = 1 to 13.
constexpr Term kResidualTerms[] = {
    {1,  0, -0.73362260186506e-2},
    {1,  2, -0.88223831943146e-1},
    {1,  5, -0.72334555213245e-1},
    {1, 11, -0.40813178534455e-2},
    {2,  1,  0.20097803380207e-2},
    {2,  7, -0.53045921898642e-1},
    {2, 16, -0.76190409086970e-2},
    {3,  4, -0.63498037657313e-2},
    {3, 16, -0.86043093028588e-1},
    {4,  7,  0.75321581522770e-2},
    {4, 10, -0.79238375446139e-2},
    {5,  9, -0.22888160778447e-3},
    {5, 10, -0.26456501482810e-2},
};

struct MetastableVapour {
    static constexpr double kPressureScale = kRegion2PressureScale;
    static constexpr double kTemperatureScale = kRegion2TemperatureScale;
    template <unsigned Need> static GibbsDerivatives gibbs(double pi, double tau) {
        return metastableVapourGibbs<Need>(pi, tau);
    }
};

} // namespace

template <unsigned Need> GibbsDerivatives metastableVapourGibbs(double pi, double tau) {
    const Powers<-7, 3> ideal(tau);
    const Powers<-1, 5> a(pi);
    const Powers<-2, 16> b(tau - 0.5);
    const SeriesDerivatives r = sumSeries<Need>(kResidualTerms, a, b);
    return idealGasGibbs<Need>(kIdealTerms, pi, ideal) +
           GibbsDerivatives{r.f, r.fa, r.fb, r.faa, r.fbb, r.fab};
}

template GibbsDerivatives metastableVapourGibbs<kAllDerivatives>(double, double);

double metastableVapour(Quantity q, double T, double p) {
    const double pi = p / kRegion2PressureScale;
    const double tau = kRegion2TemperatureScale / T;
    return gibbsQuantity(q, T, p, pi, tau, metastableVapourGibbs<kAllDerivatives>(pi, tau));
}

} // namespace boilerfn::if97
