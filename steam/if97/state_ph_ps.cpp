// The states of (p, h) and (p, s): the region by the values of h or s at the bounds of the
// regions on the isobar, the temperature from the region's backward equation, and Newton's
// iteration on the forward equation until it gives h or s back to the rounding of its terms:
// in T alone in regions 1, 2 and 5, in (ρ, T) together with p in region 3.
#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/if97/boundary23.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region1.hpp"
#include "steam/if97/region1_backward.hpp"
#include "steam/if97/region2.hpp"
#include "steam/if97/region2_backward.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region3_backward_ph.hpp"
#include "steam/if97/region3_backward_ps.hpp"
#include "steam/if97/region3_density.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/region5.hpp"
#include "steam/if97/state.hpp"

namespace boilerfn::if97 {
namespace {

// A Newton step in T or in (ρ, T) is the last when it moves them by no more than this,
// relative: the step after it could only repeat the rounding of the equation's terms.
constexpr double kStepTolerance = 1e-13;
constexpr int kRegion3Steps = 50;

// What (p, h) and (p, s) solves differ in: the given quantity, its derivative along an
// isobar and its backward equations.
template <Quantity Q> struct Given;

template <> struct Given<Quantity::enthalpy> {
    static constexpr unsigned kGibbsNeeds = kDb | kDbDb;
    // (∂h/∂T)_p = cp.
    static ValueSlope isobar(double T, double p, double pi, double tau, const GibbsDerivatives& d,
                             double h) {
        return {gibbsQuantity(Quantity::enthalpy, T, p, pi, tau, d) - h,
                gibbsQuantity(Quantity::cp, T, p, pi, tau, d)};
    }
    static double region1Start(double p, double h) { return region1TemperaturePH(p, h); }
    static double region2Start(double p, double h) { return region2TemperaturePH(p, h); }
    static double region3Temperature(double p, double h) { return region3TemperaturePH(p, h); }
    static double region3Volume(double p, double h) { return region3VolumePH(p, h); }
    // h and its derivatives in ρ and T from φ: h = R T (τ φ_τ + δ φ_δ).
    static void helmholtz(double rho, double T, double delta, double tau,
                          const HelmholtzDerivatives& d, double& value, double& dRho, double& dT) {
        const double RT = kGasConstant * T;
        value = RT * (tau * d.t + delta * d.d);
        dRho = RT / rho * (delta * tau * d.dt + delta * d.d + delta * delta * d.dd);
        dT = kGasConstant * (-tau * tau * d.tt + delta * d.d - delta * tau * d.dt);
    }
};

template <> struct Given<Quantity::entropy> {
    static constexpr unsigned kGibbsNeeds = kValue | kDb | kDbDb;
    // (∂s/∂T)_p = cp / T.
    static ValueSlope isobar(double T, double p, double pi, double tau, const GibbsDerivatives& d,
                             double s) {
        return {gibbsQuantity(Quantity::entropy, T, p, pi, tau, d) - s,
                gibbsQuantity(Quantity::cp, T, p, pi, tau, d) / T};
    }
    static double region1Start(double p, double s) { return region1TemperaturePS(p, s); }
    static double region2Start(double p, double s) { return region2TemperaturePS(p, s); }
    static double region3Temperature(double p, double s) { return region3TemperaturePS(p, s); }
    static double region3Volume(double p, double s) { return region3VolumePS(p, s); }
    // s and its derivatives in ρ and T from φ: s = R (τ φ_τ - φ).
    static void helmholtz(double rho, double T, double delta, double tau,
                          const HelmholtzDerivatives& d, double& value, double& dRho, double& dT) {
        value = kGasConstant * (tau * d.t - d.f);
        dRho = kGasConstant / rho * delta * (tau * d.dt - d.d);
        dT = -kGasConstant / T * tau * tau * d.tt;
    }
};

// Newton's iteration in T on the isobar p of a Gibbs region from T0 to the given value.
template <Quantity Q, GibbsDerivatives (*Gibbs)(double, double)>
double isobarTemperature(double p, double value, double T0, double pScale, double tScale) {
    const double pi = p / pScale;
    return newton(
        [&](double T) {
            const double tau = tScale / T;
            return Given<Q>::isobar(T, p, pi, tau, Gibbs(pi, tau), value);
        },
        T0, kStepTolerance);
}

template <Quantity Q> State region1State(double p, double value) {
    const double T = isobarTemperature<Q, region1Gibbs<Given<Q>::kGibbsNeeds>>(
        p, value, Given<Q>::region1Start(p, value), kRegion1PressureScale,
        kRegion1TemperatureScale);
    return {kRegion1, T, p};
}

template <Quantity Q> State region2State(double p, double value) {
    const double T = isobarTemperature<Q, region2Gibbs<Given<Q>::kGibbsNeeds>>(
        p, value, Given<Q>::region2Start(p, value), kRegion2PressureScale,
        kRegion2TemperatureScale);
    return {kRegion2, T, p};
}

// Region 5 has no backward equations: the iteration starts in its middle.
template <Quantity Q> State region5State(double p, double value) {
    const double T = isobarTemperature<Q, region5Gibbs<Given<Q>::kGibbsNeeds>>(
        p, value, 1600.0, kRegion5PressureScale, kRegion5TemperatureScale);
    return {kRegion5, T, p};
}

// Newton's iteration in (ρ, T) on p(ρ, T) = p and the given quantity from the backward
// equations' (ρ, T); NaN where it does not settle.
template <Quantity Q> State region3State(double p, double value) {
    double T = Given<Q>::region3Temperature(p, value);
    double rho = 1.0 / Given<Q>::region3Volume(p, value);
    for (int step = 0; step < kRegion3Steps; ++step) {
        const double delta = rho / kCriticalDensity;
        const double tau = kCriticalTemperature / T;
        const HelmholtzDerivatives d = region3Helmholtz<kAllDerivatives>(delta, tau);
        const double R = kGasConstant * 1.0e-6; // MPa·m³/(kg·K)
        const double f1 = rho * R * T * delta * d.d - p;
        const double p_rho = R * T * (2.0 * delta * d.d + delta * delta * d.dd);
        const double p_T = rho * R * (delta * d.d - delta * tau * d.dt);
        double f2, q_rho, q_T;
        Given<Q>::helmholtz(rho, T, delta, tau, d, f2, q_rho, q_T);
        f2 -= value;
        const double det = p_rho * q_T - p_T * q_rho;
        const double dRho = (f1 * q_T - f2 * p_T) / det;
        const double dT = (p_rho * f2 - q_rho * f1) / det;
        if (!std::isfinite(dRho) || !std::isfinite(dT))
            return {};
        rho -= dRho;
        T -= dT;
        if (!(absValue(dRho) > kStepTolerance * rho) && !(absValue(dT) > kStepTolerance * T))
            return {kRegion3, T, p, rho};
    }
    return {};
}

// A wet state of dryness x at p between the saturated ends at Ts.
State wetState(double Ts, double p, double x, double rhoLiquid, double rhoVapour) {
    return {kRegion4, Ts, p, rhoLiquid, rhoVapour, x};
}

// Above 1073.15 K: region 5 up to 2273.15 K and 50 MPa.
template <Quantity Q> State hotState(double p, double value) {
    if (p <= kRegion5HighestPressure && value <= region5(Q, kHighestTemperature, p))
        return region5State<Q>(p, value);
    return {};
}

// Steam of region 2 from its lower end at p (checked by the caller) up, then region 5.
template <Quantity Q> State steamState(double p, double value) {
    if (value <= region2(Q, kRegion25Temperature, p))
        return region2State<Q>(p, value);
    return hotState<Q>(p, value);
}

template <Quantity Q> State stateFromPressure(double p, double value) {
    if (!(p > 0.0 && p <= kHighestPressure) || !std::isfinite(value))
        return {};
    if (p < kLowestLiquidPressure) {
        // Steam alone: no liquid at 273.15 K and above.
        if (value < region2(Q, kLowestTemperature, p))
            return {};
        return steamState<Q>(p, value);
    }
    if (value < region1(Q, kLowestTemperature, p))
        return {};
    const double Ts = saturationTemperature(p); // NaN above the critical pressure
    if (Ts <= kRegion13Temperature) {
        const double liquid = region1(Q, Ts, p);
        if (value <= liquid)
            return region1State<Q>(p, value);
        const double vapour = region2(Q, Ts, p);
        if (value < vapour)
            return wetState(Ts, p, (value - liquid) / (vapour - liquid), kUndefined, kUndefined);
        return steamState<Q>(p, value);
    }
    if (value <= region1(Q, kRegion13Temperature, p))
        return region1State<Q>(p, value);
    if (value >= region2(Q, boundary23Temperature(p), p))
        return steamState<Q>(p, value);
    if (p < kCriticalPressure) {
        const double rhoLiquid = region3Density(Ts, p, Branch::liquid);
        const double liquid = region3(Q, rhoLiquid, Ts);
        if (value > liquid) {
            const double rhoVapour = region3Density(Ts, p, Branch::vapour);
            const double vapour = region3(Q, rhoVapour, Ts);
            if (value < vapour)
                return wetState(Ts, p, (value - liquid) / (vapour - liquid), rhoLiquid, rhoVapour);
        }
    }
    return region3State<Q>(p, value);
}

// The saturated end of the isobar p on a branch, as the classification above takes it.
State isobarEnd(double p, Branch branch) {
    const double Ts = saturationTemperature(p);
    if (!(Ts > 0.0))
        return {};
    if (Ts <= kRegion13Temperature)
        return {branch == Branch::liquid ? kRegion1 : kRegion2, Ts, p};
    return {kRegion3, Ts, p, region3Density(Ts, p, branch)};
}

} // namespace

State isobarLiquid(double p) {
    return isobarEnd(p, Branch::liquid);
}

State isobarVapour(double p) {
    return isobarEnd(p, Branch::vapour);
}

double isobarDryness(double p, Quantity q, double value) {
    const double liquid = property(isobarLiquid(p), q);
    const double vapour = property(isobarVapour(p), q);
    return (value - liquid) / (vapour - liquid);
}

State statePH(double p, double h) {
    return stateFromPressure<Quantity::enthalpy>(p, h);
}

State statePS(double p, double s) {
    return stateFromPressure<Quantity::entropy>(p, s);
}

} // namespace boilerfn::if97
