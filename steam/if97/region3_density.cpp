#include "steam/if97/region3_density.hpp"

#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region1.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region4.hpp"

namespace boilerfn::if97 {
namespace {

// The residual |p(ρ, T) - p| at which a root is taken, relative to p.
constexpr double kPressureTolerance = 1e-13;

// A density above the liquid root at T >= 623.15 K: that of region 1 at 623.15 K and p (the
// liquid expands as it warms at constant pressure).
double liquidStart(double p) {
    return 1.0 / region1(Quantity::volume, kRegion13Temperature, p);
}

// A density below the vapour root: the ideal gas's (the steam of region 3 is denser, its
// compression factor below 1).
double vapourStart(double T, double p) {
    return p * 1.0e6 / (kGasConstant * T);
}

// Newton's iteration on f(ρ) = p(ρ, T) - p from rho, within the bracket of the densities at
// which f has been seen negative (lo) and positive (hi): a step that would leave it, or that
// meets a falling isotherm, halves the bracket instead once both ends are known.
double newtonOnIsotherm(double T, double p, double rho) {
    double lo = 0.0;
    double hi = kUndefined;
    for (int step = 0; step < kIterationCap; ++step) {
        const PressureSlope ps = region3Pressure(rho, T);
        const double f = ps.p - p;
        if (!(absValue(f) > kPressureTolerance * p))
            return absValue(f) <= kPressureTolerance * p ? rho : kUndefined;
        if (f < 0.0)
            lo = maxValue(lo, rho);
        else
            hi = std::isnan(hi) ? rho : minValue(hi, rho);
        double next = rho - f / ps.dpdrho;
        const bool bracketed = lo > 0.0 && !std::isnan(hi);
        if (!(ps.dpdrho > 0.0) || !(next > lo) || (!std::isnan(hi) && !(next < hi))) {
            if (!bracketed)
                return kUndefined;
            next = 0.5 * (lo + hi);
        }
        if (!(absValue(next - rho) > 1e-15 * rho))
            return next; // settled to the rounding of p(ρ, T)
        rho = next;
    }
    return kUndefined;
}

} // namespace

double region3Density(double T, double p, Branch branch) {
    if (T >= kCriticalTemperature) {
        // Liquid-like above the pressure of the critical isochore, gas-like below it.
        const bool liquidLike = region3Pressure(kCriticalDensity, T).p < p;
        return newtonOnIsotherm(T, p, liquidLike ? liquidStart(p) : vapourStart(T, p));
    }
    // Within some 2e-5 K of the critical temperature the branch asked for may not reach p:
    // the loop of Eq. (28) is so shallow there that its vapour branch tops out below ps(T)
    // (the saturation line of Eq. (30) and Eq. (28) agree to the consistency the release
    // allows), and the isotherm has the one root on its other branch.
    const double liquid = liquidStart(p);
    const double vapour = vapourStart(T, p);
    const double rho = newtonOnIsotherm(T, p, branch == Branch::liquid ? liquid : vapour);
    if (!std::isnan(rho))
        return rho;
    return newtonOnIsotherm(T, p, branch == Branch::liquid ? vapour : liquid);
}

double region3DensityTP(double T, double p) {
    const Branch branch =
        T < kCriticalTemperature && p > saturationPressure(T) ? Branch::liquid : Branch::vapour;
    return region3Density(T, p, branch);
}

} // namespace boilerfn::if97
