// The region and the state of (T, p), and the saturated states of a temperature.
#include "steam/if97/boundary23.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region3_density.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/state.hpp"

namespace boilerfn::if97 {

Region regionTP(double T, double p) {
    // The test is written as a negated conjunction so that a NaN T or p fails it and gives region
    // 0.
    if (!(T >= kLowestTemperature && T <= kHighestTemperature && p > 0.0 && p <= kHighestPressure))
        return kNoRegion;
    if (T > kRegion25Temperature)
        return p <= kRegion5HighestPressure ? kRegion5 : kNoRegion;
    if (T <= kRegion13Temperature)
        return p > saturationPressure(T) ? kRegion1 : kRegion2;
    // The B23 pressure is evaluated only up to the line's highest temperature; hotter states fall
    // through to region 2 at whatever pressure passed the first test.
    if (T <= kRegion23HighestTemperature && p > boundary23Pressure(T))
        return kRegion3;
    return kRegion2;
}

State stateTP(double T, double p) {
    const Region region = regionTP(T, p);
    if (region == kNoRegion)
        return {};
    State state{region, T, p};
    // Only region 3 takes density as a variable; elsewhere rho stays NaN.
    if (region == kRegion3)
        state.rho = region3DensityTP(T, p);
    return state;
}

namespace {

State saturatedState(double T, Branch branch) {
    const double ps = saturationPressure(T);
    if (!(ps > 0.0))
        return {};
    // The branch picks the region because regionTP(T, ps) would give region 2 for both ends.
    if (T <= kRegion13Temperature)
        return {branch == Branch::liquid ? kRegion1 : kRegion2, T, ps};
    // Either end is a one-phase state, so the vapour's density also goes in rho, and rhoVapour
    // stays NaN.
    return {kRegion3, T, ps, region3Density(T, ps, branch)};
}

} // namespace

State saturatedLiquid(double T) {
    return saturatedState(T, Branch::liquid);
}

State saturatedVapour(double T) {
    return saturatedState(T, Branch::vapour);
}

} // namespace boilerfn::if97
