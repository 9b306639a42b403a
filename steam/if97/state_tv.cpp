// The state of (T, v): the region by the saturated volumes of T and the B23 line, and the
// pressure, where the region's equation takes it as a variable, by Newton's iteration on
// v(T, p) = v (on the density in the steam regions, where it is nearly linear in p).
#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/if97/boundary23.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region1.hpp"
#include "steam/if97/region2.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region3_density.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/region5.hpp"
#include "steam/if97/state.hpp"

namespace boilerfn::if97 {
namespace {

constexpr double kStepTolerance = 1e-13;

// The density residual at which an isotherm's pressure is taken, relative: a few units in the
// last place of ρ, all that v fixes of p where the liquid is nearly incompressible.
constexpr double kDensityTolerance = 1e-15;

// The margin, relative, by which a state on the highest pressure of a region may lie above
// it from the rounding of its volume.
constexpr double kHighestMargin = 1e-12;

// The pressure of a Gibbs region at which v(T, p) = v, from p0: Newton's iteration on
// ρ(p) = 1/v(p), with (∂ρ/∂p)_T = -ρ² (∂v/∂p)_T and v = R T γ_π / p*. NaN at once where p0 is
// the region's highest pressure and the density there falls short of 1/v: the state lies
// beyond the region, where its equation is no guide.
template <GibbsDerivatives (*Gibbs)(double, double)>
double isothermPressure(double T, double v, double p0, double pScale, double tScale,
                        double highest) {
    const double tau = tScale / T;
    const double rho = 1.0 / v;
    const double RT = kGasConstant * T * 1.0e-6; // MPa·m³/kg
    auto residual = [&](double p) {
        const GibbsDerivatives d = Gibbs(p / pScale, tau);
        const double rhoP = pScale / (RT * d.p);
        return ValueSlope{rhoP - rho, -rhoP * rhoP * RT * d.pp / (pScale * pScale)};
    };
    if (p0 >= highest && residual(highest * (1.0 + kHighestMargin)).f < 0.0)
        return kUndefined;
    return newton(residual, p0, kStepTolerance, kDensityTolerance * rho);
}

// Whether p is within the highest pressure of a region, with the margin of the rounding of a
// state on that bound.
bool withinHighest(double p, double highest) {
    return p <= highest * (1.0 + kHighestMargin);
}

State gibbsState(Region region, double T, double v, double p0) {
    const double highest = region == kRegion5 ? kRegion5HighestPressure : kHighestPressure;
    double p = kUndefined;
    switch (region) {
    case kRegion1:
        p = isothermPressure<region1Gibbs<kDa | kDaDa>>(T, v, p0, kRegion1PressureScale,
                                                        kRegion1TemperatureScale, highest);
        break;
    case kRegion2:
        p = isothermPressure<region2Gibbs<kDa | kDaDa>>(T, v, p0, kRegion2PressureScale,
                                                        kRegion2TemperatureScale, highest);
        break;
    case kRegion5:
        p = isothermPressure<region5Gibbs<kDa | kDaDa>>(T, v, p0, kRegion5PressureScale,
                                                        kRegion5TemperatureScale, highest);
        break;
    default:
        break;
    }
    if (!(p > 0.0 && withinHighest(p, highest)))
        return {};
    return {region, T, p};
}

// Where the steam iterations start: the ideal gas's pressure at (T, v), MPa, or the highest
// pressure of the steam at T if that is lower. ρ(p) of steam is convex (its compression factor
// falls with p), so Newton's iteration descends from above the root to it without leaving the
// region.
double steamStart(double T, double v, double highest) {
    return minValue(kGasConstant * T / v * 1.0e-6, highest);
}

} // namespace

State stateTV(double T, double v) {
    if (!(T >= kLowestTemperature && T <= kHighestTemperature && v > 0.0 && std::isfinite(v)))
        return {};
    if (T > kRegion25Temperature)
        return gibbsState(kRegion5, T, v, steamStart(T, v, kRegion5HighestPressure));
    if (T <= kRegion13Temperature) {
        const double ps = saturationPressure(T);
        const double liquid = region1(Quantity::volume, T, ps);
        if (v <= liquid)
            return gibbsState(kRegion1, T, v, ps);
        const double vapour = region2(Quantity::volume, T, ps);
        if (v < vapour)
            return {kRegion4, T, ps, kUndefined, kUndefined, (v - liquid) / (vapour - liquid)};
        return gibbsState(kRegion2, T, v, steamStart(T, v, ps));
    }
    const double rho = 1.0 / v;
    if (T < kCriticalTemperature) {
        const double ps = saturationPressure(T);
        const double rhoLiquid = region3Density(T, ps, Branch::liquid);
        const double rhoVapour = region3Density(T, ps, Branch::vapour);
        if (rho < rhoLiquid && rho > rhoVapour)
            return {kRegion4,  T,
                    ps,        rhoLiquid,
                    rhoVapour, (v - 1.0 / rhoLiquid) / (1.0 / rhoVapour - 1.0 / rhoLiquid)};
    }
    if (T <= kRegion23HighestTemperature) {
        const double p = region3Pressure(rho, T).p;
        if (p > boundary23Pressure(T))
            return withinHighest(p, kHighestPressure) ? State{kRegion3, T, p, rho} : State{};
    }
    const double highest =
        T <= kRegion23HighestTemperature ? boundary23Pressure(T) : kHighestPressure;
    return gibbsState(kRegion2, T, v, steamStart(T, v, highest));
}

} // namespace boilerfn::if97
