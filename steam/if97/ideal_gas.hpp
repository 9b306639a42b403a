// The ideal-gas part of the dimensionless Gibbs free energy of regions 2 and 5 of IAPWS-IF97,
// γ° = ln π + Σ n°ᵢ τ^J°ᵢ (Eqs. (16) and (33) of the release), and its derivatives.
#pragma once

#include <cmath>
#include <cstddef>

#include "steam/if97/gibbs.hpp"

namespace boilerfn::if97 {

// One term n° τ^J° of the ideal-gas part.
struct IdealTerm {
    int J;
    double n;
};

// γ° and the derivatives in Need (a for π, b for τ) from the powers tau of τ, which reach two
// below the smallest J° where second derivatives are asked for. γ°_πτ is 0.
template <unsigned Need, class PowersTau, std::size_t N>
GibbsDerivatives idealGasGibbs(const IdealTerm (&terms)[N], double pi, const PowersTau& tau) {
    GibbsDerivatives d;
    if constexpr ((Need & kValue) != 0)
        d.g = std::log(pi);
    if constexpr ((Need & kDa) != 0)
        d.p = 1.0 / pi;
    if constexpr ((Need & kDaDa) != 0)
        d.pp = -1.0 / (pi * pi);
    for (const IdealTerm& t : terms) {
        if constexpr ((Need & kValue) != 0)
            d.g += t.n * tau[t.J];
        if constexpr ((Need & kDb) != 0)
            d.t += t.n * t.J * tau[t.J - 1];
        if constexpr ((Need & kDbDb) != 0)
            d.tt += t.n * t.J * (t.J - 1) * tau[t.J - 2];
    }
    return d;
}

// The sum of an ideal-gas part and a residual part.
inline GibbsDerivatives operator+(const GibbsDerivatives& x, const GibbsDerivatives& y) {
    return {x.g + y.g, x.p + y.p, x.t + y.t, x.pp + y.pp, x.tt + y.tt, x.pt + y.pt};
}

} // namespace boilerfn::if97
