// The properties of a state from a dimensionless Gibbs free energy γ(π, τ) = g/(RT), as the
// regions 1, 2 and 5 of IAPWS-IF97 give them: Table 3 of the release (region 1), Table 12
// (region 2) and Table 39 (region 5), with γ the sum of the ideal-gas and the residual parts
// where the region has two.
#pragma once

#include <cmath>

#include "steam/if97/constants.hpp"
#include "steam/if97/quantity.hpp"
#include "steam/if97/series.hpp"

namespace boilerfn::if97 {

// γ and its derivatives in π and τ; those not asked for stay 0.
struct GibbsDerivatives {
    double g = 0.0;  // γ
    double p = 0.0;  // γ_π
    double t = 0.0;  // γ_τ
    double pp = 0.0; // γ_ππ
    double tt = 0.0; // γ_ττ
    double pt = 0.0; // γ_πτ
};

// The derivatives a quantity takes, as a set of Derivatives with a standing for π and b for τ.
constexpr unsigned gibbsNeeds(Quantity q) {
    switch (q) {
    case Quantity::volume:
        return kDa;
    case Quantity::enthalpy:
        return kDb;
    case Quantity::entropy:
        return kValue | kDb;
    case Quantity::internalEnergy:
        return kDa | kDb;
    case Quantity::cp:
        return kDbDb;
    case Quantity::cv:
    case Quantity::soundSpeed:
        return kDa | kDaDa | kDbDb | kDaDb;
    }
    return kAllDerivatives;
}

// A quantity of the state at T [K] and p [MPa] from the derivatives of γ at π = p/p*, τ = T*/T.
inline double gibbsQuantity(Quantity q, double T, double p, double pi, double tau,
                            const GibbsDerivatives& d) {
    const double RT = kGasConstant * T;
    switch (q) {
    case Quantity::volume:
        return RT * pi * d.p / (p * 1.0e6);
    case Quantity::enthalpy:
        return RT * tau * d.t;
    case Quantity::entropy:
        return kGasConstant * (tau * d.t - d.g);
    case Quantity::internalEnergy:
        return RT * (tau * d.t - pi * d.p);
    case Quantity::cp:
        return -kGasConstant * tau * tau * d.tt;
    case Quantity::cv: {
        const double x = d.p - tau * d.pt;
        return kGasConstant * (-tau * tau * d.tt + x * x / d.pp);
    }
    case Quantity::soundSpeed: {
        const double x = d.p - tau * d.pt;
        return std::sqrt(RT * d.p * d.p / (x * x / (tau * tau * d.tt) - d.pp));
    }
    }
    return std::nan("");
}

// A quantity of region Region at T [K] and p [MPa]: Region gives its reducing constants
// kPressureScale (p*, MPa) and kTemperatureScale (T*, K) and gibbs<Need>(π, τ).
template <class Region> double gibbsQuantityAt(Quantity q, double T, double p) {
    const double pi = p / Region::kPressureScale;
    const double tau = Region::kTemperatureScale / T;
    switch (q) {
    case Quantity::volume:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::volume)>(pi, tau));
    case Quantity::enthalpy:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::enthalpy)>(pi, tau));
    case Quantity::entropy:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::entropy)>(pi, tau));
    case Quantity::internalEnergy:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::internalEnergy)>(pi, tau));
    case Quantity::cp:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::cp)>(pi, tau));
    case Quantity::cv:
    case Quantity::soundSpeed:
        return gibbsQuantity(q, T, p, pi, tau,
                             Region::template gibbs<gibbsNeeds(Quantity::cv)>(pi, tau));
    }
    return std::nan("");
}

} // namespace boilerfn::if97
