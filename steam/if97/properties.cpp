// The properties of a state: the thermodynamic quantities of its region's equation, the
// mixtures of a wet state, and viscosity and thermal conductivity.
#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/if97/conductivity.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region1.hpp"
#include "steam/if97/region2.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region5.hpp"
#include "steam/if97/state.hpp"
#include "steam/if97/viscosity.hpp"

namespace boilerfn::if97 {
namespace {

bool mixes(Quantity q) {
    return q == Quantity::volume || q == Quantity::enthalpy || q == Quantity::entropy ||
           q == Quantity::internalEnergy;
}

// What the critical enhancement of the conductivity takes of a one-phase state, from one
// evaluation of all the derivatives of its equation.
struct Thermo {
    double rho;
    double cp;
    double cv;
    double drhodp; // kg/(m³·MPa)
};

template <GibbsDerivatives (*Gibbs)(double, double)>
Thermo gibbsThermo(double T, double p, double pScale, double tScale) {
    const double pi = p / pScale;
    const double tau = tScale / T;
    const GibbsDerivatives d = Gibbs(pi, tau);
    const double v = gibbsQuantity(Quantity::volume, T, p, pi, tau, d);
    // v = R T γ_π / p*, so (∂v/∂p)_T = R T γ_ππ / p*² (p* in MPa, p in Pa in R T / p).
    const double dvdp = kGasConstant * T * d.pp / (pScale * pScale * 1.0e6);
    return {1.0 / v, gibbsQuantity(Quantity::cp, T, p, pi, tau, d),
            gibbsQuantity(Quantity::cv, T, p, pi, tau, d), -dvdp / (v * v)};
}

Thermo thermo(const State& s) {
    switch (s.region) {
    case kRegion1:
        return gibbsThermo<region1Gibbs<kAllDerivatives>>(s.T, s.p, kRegion1PressureScale,
                                                          kRegion1TemperatureScale);
    case kRegion2:
        return gibbsThermo<region2Gibbs<kAllDerivatives>>(s.T, s.p, kRegion2PressureScale,
                                                          kRegion2TemperatureScale);
    case kRegion5:
        return gibbsThermo<region5Gibbs<kAllDerivatives>>(s.T, s.p, kRegion5PressureScale,
                                                          kRegion5TemperatureScale);
    case kRegion3: {
        const double delta = s.rho / kCriticalDensity;
        const double tau = kCriticalTemperature / s.T;
        const HelmholtzDerivatives d = region3Helmholtz<kAllDerivatives>(delta, tau);
        const double dpdrho =
            kGasConstant * s.T * 1.0e-6 * (2.0 * delta * d.d + delta * delta * d.dd);
        return {s.rho, helmholtzQuantity(Quantity::cp, s.rho, s.T, delta, tau, d),
                helmholtzQuantity(Quantity::cv, s.rho, s.T, delta, tau, d), 1.0 / dpdrho};
    }
    default:
        return {kUndefined, kUndefined, kUndefined, kUndefined};
    }
}

// The density of a one-phase state.
double density(const State& s) {
    return s.region == kRegion3 ? s.rho : 1.0 / property(s, Quantity::volume);
}

} // namespace

double property(const State& s, Quantity q) {
    switch (s.region) {
    case kRegion1:
        return region1(q, s.T, s.p);
    case kRegion2:
        return region2(q, s.T, s.p);
    case kRegion3:
        return region3(q, s.rho, s.T);
    case kRegion5:
        return region5(q, s.T, s.p);
    case kRegion4: {
        if (!mixes(q))
            return kUndefined;
        const bool dense = s.T > kRegion13Temperature;
        const double liquid = dense ? region3(q, s.rho, s.T) : region1(q, s.T, s.p);
        const double vapour = dense ? region3(q, s.rhoVapour, s.T) : region2(q, s.T, s.p);
        return liquid + s.x * (vapour - liquid);
    }
    default:
        return kUndefined;
    }
}

double densityPressureSlope(const State& s) {
    return thermo(s).drhodp;
}

double viscosity(const State& s) {
    if (s.region == kRegion4)
        return kUndefined;
    return viscosity(density(s), s.T);
}

double conductivity(const State& s) {
    const Thermo t = thermo(s);
    return conductivity(t.rho, s.T, {t.cp, t.cv, t.drhodp, viscosity(t.rho, s.T)});
}

} // namespace boilerfn::if97
