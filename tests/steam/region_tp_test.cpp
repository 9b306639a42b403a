/*
 * Checks how satZone and regionTP classify states, by exact comparison of the returned codes.
 * Temperatures in °C and pressures in MPa pass through reducedTemperature and reducedPressure
 * first, so the rounding of that conversion is part of what is tested at the limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/numeric.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// A bound belongs to the zone below it: 340 °C is still zone7 and 371.35 °C still zone6.
TEST(SatZone, ZonesOfTheSaturationLine) {
    struct Case {
        double t;
        SatZone zone;
    };
    for (const Case c : {
             // One element has to name Case so that the type of the braced list can be deduced.
             Case{  0.01, SatZone::zone7},
             { 340.0, SatZone::zone7},
             { 345.0, SatZone::zone6},
             {371.35, SatZone::zone6},
             { 372.0, SatZone::zone5},
             {374.12,  SatZone::none},
             {   0.0,  SatZone::none}
    })
        EXPECT_EQ(satZone(reducedTemperature(c.t)), c.zone) << c.t;
    EXPECT_EQ(satZone(kUndefined), SatZone::none);
}

TEST(RegionTP, CodesOfStates) {
    struct Case {
        double t;
        double p;
        TpRegion code;
    };
    // The outer limits are inclusive: 800 °C with 100 MPa is still hot4, while 800.01 °C or 100.01
    // MPa gives none.
    const Case cases[] = {
        {   100,      1, TpRegion::liquid1},
        {   300,      1, TpRegion::steam22},
        {   360,     20, TpRegion::dense31},
        {   360,     22, TpRegion::dense32},
        {   373,  21.85, TpRegion::steam21},
        {   373,     22, TpRegion::dense32},
        {   400,     25, TpRegion::steam23},
        {   400,     10, TpRegion::steam22},
        {374.12,   22.1, TpRegion::steam22},
        {   600,     10,    TpRegion::hot4},
        {  0.01,      1, TpRegion::liquid1},
        {   800,    100,    TpRegion::hot4},
        {800.01,      1,    TpRegion::none},
        {   100, 100.01,    TpRegion::none},
        {   100, 0.0006,    TpRegion::none},
    };
    for (const Case c : cases)
        EXPECT_EQ(regionTP(reducedTemperature(c.t), reducedPressure(c.p)), c.code)
            << c.t << " °C, " << c.p << " MPa";
    EXPECT_EQ(regionTP(kUndefined, 0.5), TpRegion::none);
    EXPECT_EQ(regionTP(0.5, kUndefined), TpRegion::none);
}

TEST(RegionTP, TheLowestTemperatureIsAdmittedAsCallersComputeIt) {
    // (0.01 + 273.15) / 647.3 rounds below the stored bound theta_t.
    ASSERT_LT(reducedTemperature(0.01), kThetaT);
    EXPECT_EQ(regionTP(reducedTemperature(0.01), reducedPressure(1.0)), TpRegion::liquid1);
    EXPECT_EQ(satZone(reducedTemperature(0.01)), SatZone::zone7);
    // The very next double below is rejected, so the lower limit leaves no slack beyond that
    // rounding.
    EXPECT_EQ(regionTP(std::nextafter(reducedTemperature(0.01), 0.0), reducedPressure(1.0)),
              TpRegion::none);
}

// A pressure exactly on the saturation line counts as steam, not liquid.
TEST(RegionTP, SaturationPressureIsSteamUpTo340Celsius) {
    for (const double t : {0.01, 100.0, 340.0}) {
        const double th = reducedTemperature(t);
        EXPECT_EQ(regionTP(th, betaSat(th)), TpRegion::steam22) << t;
    }
}

} // namespace
} // namespace boilerfn
