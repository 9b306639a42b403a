// The states of the IF97 core: classification, the round trips of the inverse states over
// the host's whole range, the region-3 densities on their branches, and the edges of the
// formulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "steam/if97/boundary23.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region3_density.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/state.hpp"

namespace boilerfn::if97 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RegionTP, BoundsOfTheRegions) {
    const struct {
        double T;
        double p;
        Region region;
    } cases[] = {
        {  300.0,    3.0,  kRegion1},
        {  300.0, 0.0035,  kRegion2},
        { 623.15,   20.0,  kRegion1}, // 623.15 K itself is region 1
        { 623.16,   20.0,  kRegion3},
        {  650.0,   20.0,  kRegion2}, // below the B23 line
        {  650.0,   25.0,  kRegion3},
        {  863.0,  100.0,  kRegion3},
        { 863.16,  100.0,  kRegion2},
        {1073.15,  100.0,  kRegion2},
        {1073.16,   50.0,  kRegion5},
        {1073.16,   50.1, kNoRegion},
        {2273.15,   10.0,  kRegion5},
        {2273.16,   10.0, kNoRegion},
        { 273.14,    1.0, kNoRegion},
        {  300.0,  100.1, kNoRegion},
        {  300.0,    0.0, kNoRegion},
        {   kNaN,    1.0, kNoRegion},
        {  300.0,   kNaN, kNoRegion},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regionTP(c.T, c.p), c.region) << c.T << " K, " << c.p << " MPa";
}

// How close a round trip comes to the temperature it started from: to 1e-9 K, except within
// 0.1 K of the lines where two equations meet that agree only to the consistency the release
// allows (an h or s there may come from a state on either side).
double allowedError(double T, double p) {
    double distance = std::abs(T - kRegion25Temperature);
    if (p > saturationPressure(kRegion13Temperature))
        distance = std::min(
            {distance, std::abs(T - kRegion13Temperature), std::abs(T - boundary23Temperature(p))});
    return distance < 0.1 ? 0.1 : 1e-9;
}

// The host's whole range, 0.01 to 800 °C and 0.0006112 to 100 MPa, on a grid of 401
// temperatures by 301 pressures spaced evenly in log p, with the (T, p) states' own h, s and v
// going back to T and p.
TEST(StateRoundTrips, OverTheWholeRangeOfTheHost) {
    int checked = 0;
    for (int i = 0; i <= 400; ++i) {
        const double T = 273.16 + i * (1073.15 - 273.16) / 400.0;
        for (int j = 0; j <= 300; ++j) {
            const double p = 0.0006112 * std::pow(100.0 / 0.0006112, j / 300.0);
            const State s = stateTP(T, p);
            ASSERT_NE(s.region, kNoRegion) << T << " K, " << p << " MPa";
            if (s.region == kRegion3) {
                const double residual = region3Pressure(s.rho, T).p / p - 1.0;
                EXPECT_LE(std::abs(residual), 1e-12) << T << " K, " << p << " MPa";
            }
            const double tolerance = allowedError(T, p);
            const State ph = statePH(p, property(s, Quantity::enthalpy));
            EXPECT_NEAR(ph.T, T, tolerance) << "(p, h) of " << T << " K, " << p << " MPa";
            const State ps = statePS(p, property(s, Quantity::entropy));
            EXPECT_NEAR(ps.T, T, tolerance) << "(p, s) of " << T << " K, " << p << " MPa";
            // v fixes the pressure of the liquid only to some 4e-13 MPa a unit in its last
            // place (its volume hardly changes with p): 1e-9 p or that, whichever is larger.
            const State tv = stateTV(T, property(s, Quantity::volume));
            EXPECT_NEAR(tv.p, p, 1e-9 * p + 1e-11) << "(T, v) of " << T << " K, " << p << " MPa";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 401 * 301);
}

// Between 623.15 K and the critical temperature the saturated ends are the liquid and the
// vapour roots of p(ρ, T) = ps(T), on either side of the critical density. Within some
// 2.5e-5 K of Tc the vapour branch of Eq. (28) tops out below ps(T) and the isotherm has one
// root, which both ends then take; above Tc there is no saturated state.
TEST(SaturatedStates, BothBranchesOfRegion3UpToTheCriticalPoint) {
    const double below[] = {0.0, 1e-9, 1e-7, 1e-5, 1e-4, 1e-3, 0.01, 0.1, 1.0, 5.0, 10.0, 23.9};
    for (double dT : below) {
        const double T = kCriticalTemperature - dT;
        const double ps = saturationPressure(T);
        const State liquid = saturatedLiquid(T);
        const State vapour = saturatedVapour(T);
        ASSERT_EQ(liquid.region, kRegion3) << T;
        ASSERT_EQ(vapour.region, kRegion3) << T;
        EXPECT_LE(std::abs(region3Pressure(liquid.rho, T).p / ps - 1.0), 1e-12) << T;
        EXPECT_LE(std::abs(region3Pressure(vapour.rho, T).p / ps - 1.0), 1e-12) << T;
        if (dT >= 1e-4) {
            EXPECT_GT(liquid.rho, kCriticalDensity + 0.5) << T;
            EXPECT_LT(vapour.rho, kCriticalDensity - 0.5) << T;
        } else {
            EXPECT_NEAR(liquid.rho, vapour.rho, 1e-3) << T;
        }
    }
    EXPECT_EQ(saturatedLiquid(kCriticalTemperature + 1e-9).region, kNoRegion);
    EXPECT_EQ(saturatedVapour(273.14).region, kNoRegion);
    EXPECT_EQ(saturatedLiquid(600.0).region, kRegion1);
    EXPECT_EQ(saturatedVapour(600.0).region, kRegion2);
}

// A (T, p) state next to the saturation line above 623.15 K lies on its own branch: the
// liquid above ps(T), denser than the saturated liquid; the vapour below, lighter than the
// saturated vapour.
TEST(Region3Density, TheBranchOfTheSideOfTheSaturationLine) {
    for (double T = 623.2; T < kCriticalTemperature; T += 0.25) {
        const double ps = saturationPressure(T);
        const double rhoLiquid = saturatedLiquid(T).rho;
        const double rhoVapour = saturatedVapour(T).rho;
        for (double offset : {1e-9, 1e-6, 1e-3}) {
            const State above = stateTP(T, ps * (1.0 + offset));
            const State below = stateTP(T, ps * (1.0 - offset));
            EXPECT_GT(above.rho, rhoLiquid) << T << " K, +" << offset;
            if (below.region == kRegion3) {
                EXPECT_LT(below.rho, rhoVapour) << T << " K, -" << offset;
            }
        }
    }
}

// The saturated ends of the isobar p as the (p, h) and (p, s) states take them: at the
// saturation temperature of p and p itself.
State saturatedEnd(double p, Branch branch) {
    const double Ts = saturationTemperature(p);
    if (Ts <= kRegion13Temperature)
        return {branch == Branch::liquid ? kRegion1 : kRegion2, Ts, p};
    return {kRegion3, Ts, p, region3Density(Ts, p, branch)};
}

// A wet state between the saturated ends; an h equal to the saturated liquid's is the liquid
// itself, one equal to the saturated vapour's the vapour.
TEST(WetStates, DrynessAndTheEndsOfTheSaturationLine) {
    for (double p : {0.001, 0.1, 1.0, 10.0, 16.0, 18.0, 21.0, 22.0}) {
        const State liquid = saturatedEnd(p, Branch::liquid);
        const State vapour = saturatedEnd(p, Branch::vapour);
        const double h1 = property(liquid, Quantity::enthalpy);
        const double h2 = property(vapour, Quantity::enthalpy);
        const State wet = statePH(p, 0.25 * h1 + 0.75 * h2);
        EXPECT_EQ(wet.region, kRegion4) << p;
        EXPECT_EQ(wet.T, liquid.T) << p;
        EXPECT_NEAR(wet.x, 0.75, 1e-12) << p;
        EXPECT_NEAR(property(wet, Quantity::enthalpy), 0.25 * h1 + 0.75 * h2, 1e-12 * h2) << p;
        EXPECT_TRUE(std::isnan(property(wet, Quantity::cp))) << p;
        EXPECT_TRUE(std::isnan(viscosity(wet))) << p;
        EXPECT_EQ(statePH(p, h1).region, liquid.region) << p;
        EXPECT_EQ(statePH(p, h2).region, vapour.region) << p;
        const double s1 = property(liquid, Quantity::entropy);
        const double s2 = property(vapour, Quantity::entropy);
        EXPECT_NEAR(statePS(p, 0.5 * (s1 + s2)).x, 0.5, 1e-12) << p;
        EXPECT_EQ(statePS(p, s1).region, liquid.region) << p;
    }
    // (T, v): the saturated ends of the isotherm at ps(T).
    for (double T : {300.0, 500.0, 623.15, 640.0, 647.0}) {
        const double v1 = property(saturatedLiquid(T), Quantity::volume);
        const double v2 = property(saturatedVapour(T), Quantity::volume);
        const State tv = stateTV(T, 0.5 * (v1 + v2));
        EXPECT_EQ(tv.region, kRegion4) << T;
        EXPECT_EQ(tv.p, saturationPressure(T)) << T;
        EXPECT_NEAR(tv.x, 0.5, 1e-12) << T;
    }
}

// Outside the formulation there is no state and no property.
TEST(States, NoneOutsideTheFormulation) {
    const State none[] = {
        stateTP(273.0, 1.0),  stateTP(300.0, 101.0),    statePH(1.0, -1.0e5), // below the liquid at
                                                                              // 273.15 K
        statePH(1.0, 9.0e6),  // above region 5 at 2273.15 K
        statePH(60.0, 5.0e6), // above 1073.15 K beyond the 50 MPa of region 5
        statePH(0.0, 3.0e6),  statePH(1.0, kNaN),       statePS(1.0, -1.0e3), statePS(101.0, 5.0e3),
        stateTV(300.0, 0.0),  stateTV(300.0, 1.0e-4),   // the liquid compressed beyond 100 MPa
        stateTV(300.0, -1.0), stateTV(919.15, 0.00201), // steam beyond 100 MPa stateTV(kNaN, 1.0),
    };
    for (const State& s : none) {
        EXPECT_EQ(s.region, kNoRegion);
        EXPECT_TRUE(std::isnan(property(s, Quantity::enthalpy)));
        EXPECT_TRUE(std::isnan(viscosity(s)));
        EXPECT_TRUE(std::isnan(conductivity(s)));
    }
}

} // namespace
} // namespace boilerfn::if97
