/*
 * Checks the integer zone and region codes, the reduced volumes computed for single-phase and
 * saturated states, and the pressure residual behind a volume search. Table rows in °C and MPa are
 * reduced by theta and beta; the saturation cases instead derive the pressure with betaSat from
 * the same reduced temperature and pass both on. Codes and residuals are compared exactly,
 * tabulated volumes to a relative 1e-9.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

double theta(double t) {
    return reducedTemperature(t);
}
double beta(double p) {
    return reducedPressure(p);
}

TEST(SatZone, ZonesOfTheSaturationLine) {
    struct Case {
        double t;
        std::int32_t zone;
    };
    // Both sides of each change are covered: 340 °C closes zone 7 and 371.35 °C closes zone 6,
    // each bound included.
    for (const Case c : {
             Case{  0.01,    kZone7},
             { 340.0,    kZone7},
             { 345.0,    kZone6},
             {371.35,    kZone6},
             { 372.0,    kZone5},
             {374.12, kZoneNone},
             {   0.0, kZoneNone}
    })
        EXPECT_EQ(satZone(theta(c.t)), c.zone) << c.t;
    EXPECT_EQ(satZone(kUndefined), kZoneNone);
}

TEST(RegionTP, CodesOfStates) {
    struct Case {
        double t;
        double p;
        std::int32_t code;
    };
    // Neighbouring rows pin the changes along an isotherm: at 360 °C, going from 20 to 22 MPa
    // turns code 31 into 32, and at 373 °C, going from 21.85 to 22 MPa turns 21 into 32.
    const Case cases[] = {
        {   100,      1,    kRegion1},
        {   300,      1,   kRegion22},
        {   360,     20,   kRegion31},
        {   360,     22,   kRegion32},
        {   373,  21.85,   kRegion21},
        {   373,     22,   kRegion32},
        {   400,     25,   kRegion23},
        {   400,     10,   kRegion22},
        {374.12,   22.1,   kRegion22},
        {   600,     10,    kRegion4},
        {  0.01,      1,    kRegion1},
        {   800,    100,    kRegion4},
        {800.01,      1, kRegionNone},
        {   100, 100.01, kRegionNone},
        {   100, 0.0006, kRegionNone},
    };
    for (const Case c : cases)
        EXPECT_EQ(regionTP(theta(c.t), beta(c.p)), c.code) << c.t << " °C, " << c.p << " MPa";
    // The other argument is 0.5 in each call, so an undefined value in either position alone must
    // give no region.
    EXPECT_EQ(regionTP(kUndefined, 0.5), kRegionNone);
    EXPECT_EQ(regionTP(0.5, kUndefined), kRegionNone);
}

TEST(RegionTP, TheLowestTemperatureIsAdmittedAsCallersComputeIt) {
    // (0.01 + 273.15) / 647.3 rounds below the stored bound theta_t.
    ASSERT_LT(theta(0.01), kThetaT);
    EXPECT_EQ(regionTP(theta(0.01), beta(1.0)), kRegion1);
    EXPECT_EQ(satZone(theta(0.01)), kZone7);
    EXPECT_EQ(regionTP(std::nextafter(theta(0.01), 0.0), beta(1.0)), kRegionNone);
}

TEST(RegionTP, SaturationPressureIsSteamUpTo340Celsius) {
    for (const double t : {0.01, 100.0, 340.0}) {
        const double th = theta(t);
        EXPECT_EQ(regionTP(th, betaSat(th)), kRegion22) << t;
    }
}

TEST(ChiTP, ReducedVolumesOfStates) {
    struct Case {
        double t;
        double p;
        double chi;
    };
    const Case cases[] = {
        {100,     1, 0.3290965183},
        {300,     1,   81.3753854},
        {360,    20, 0.5750920366},
        {360,    22,  0.555125125},
        {373, 21.85, 0.7721732521},
        {400,    25,  1.895670472},
        {600,    10,   12.0924081},
        {700,    50,  2.436275047},
    };
    // The tolerance scales with the volume, as chi runs from about 0.33 to 81: an absolute bound
    // fit for steam would be too loose for liquid.
    for (const Case c : cases)
        EXPECT_NEAR(chiTP(theta(c.t), beta(c.p)), c.chi, 1e-9 * c.chi) << c.t << ", " << c.p;
    // 900 °C lies beyond the 800 °C limit, so there is no equation to solve and the result is NaN.
    EXPECT_TRUE(std::isnan(chiTP(theta(900.0), beta(1.0))));
}

TEST(SaturatedVolumes, LiquidAndVapourOfEachZone) {
    struct Case {
        double t;
        double liquid;
        double vapour;
    };
    // The two volumes close up towards the critical point: their ratio falls from about 1604 at
    // 100 °C to about 1.23 at 374 °C.
    for (const Case c : {
             Case{100.0, 0.3292454768, 528.0319941},
             {300.0, 0.4429217753, 6.820028635},
             {360.0, 0.5971534946, 2.198823753},
             {374.0, 0.8939365007, 1.098238866}
    }) {
        const double th = theta(c.t);
        const double bs = betaSat(th);
        EXPECT_NEAR(chiSatLiquid(th, bs), c.liquid, 1e-9 * c.liquid) << c.t;
        EXPECT_NEAR(chiSatVapour(th, bs), c.vapour, 1e-9 * c.vapour) << c.t;
    }
    const double above = theta(374.12); // zone 0
    EXPECT_TRUE(std::isnan(chiSatLiquid(above, betaSat(above))));
    EXPECT_TRUE(std::isnan(chiSatVapour(above, betaSat(above))));
}

// Near 371.35 °C the estimate of the zone-6 search is clipped to its upper end and the root
// lies above the searched bracket; the volume still comes from a secant through two distinct
// points and grows with the temperature.
TEST(SaturatedVolumes, LiquidJustBelow37135Celsius) {
    // Starting from zero makes the first comparison a check that the volume is positive.
    double previous = 0.0;
    for (int i = 0; i <= 10; ++i) {
        const double t = 371.34 + 0.001 * i;
        const double th = theta(t);
        const double bs = betaSat(th);
        // The last step reaches 371.35 °C, the bound itself, which must still count as zone 6 for
        // this search to be the one exercised.
        ASSERT_EQ(satZone(th), kZone6);
        const double chi = chiSatLiquid(th, bs);
        ASSERT_TRUE(std::isfinite(chi)) << t;
        EXPECT_GT(chi, previous) << t;
        // Putting the volume back into denseEq must return the saturation pressure, here only to
        // 1e-4.
        EXPECT_NEAR(denseEq(th, chi, kModePressure), bs, 1e-4 * bs) << t;
        previous = chi;
    }
}

TEST(SaturatedVolumes, VapourGuess) {
    const double th = theta(100.0);
    // The pressure comes first here, unlike in chiSatVapour. The guess is about 4e-5 above the
    // solved volume of 528.0320 in relative terms.
    EXPECT_NEAR(chiVapourGuess(betaSat(th), th), 528.0553844, 1e-9 * 528.0553844);
}

// One state serves all codes, so the code alone selects the equation. The residual takes chi
// before theta, the equations theta before chi.
TEST(PressureResidual, EquationOfEachCode) {
    const double th = 1.1;
    const double chi = 3.0;
    const double b = 0.25;
    EXPECT_EQ(pressureResidual(chi, th, b, kRegion22), steamEq(th, chi, kModePressure) - b);
    EXPECT_EQ(pressureResidual(chi, th, b, kRegion32), denseEq(th, chi, kModePressure) - b);
    EXPECT_EQ(pressureResidual(chi, th, b, kRegion4), hotSteamEq(th, chi, kModePressure) - b);
    EXPECT_TRUE(std::isnan(pressureResidual(chi, th, b, kRegionNone)));
}

} // namespace
} // namespace boilerfn
