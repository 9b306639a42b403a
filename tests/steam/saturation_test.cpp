#include <gtest/gtest.h>

#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

TEST(SaturationLine, ReducedValuesAtTheCriticalPoint) {
    EXPECT_DOUBLE_EQ(betaSat(1.0), 1.000154323634015);
    EXPECT_DOUBLE_EQ(thetaSat(1.0), 1.0000095782854936);
}

struct SaturationPoint {
    double argument;
    double expected;
};

TEST(SaturationLine, PressureFromTemperature) {
    for (const SaturationPoint c : {
             SaturationPoint{  0.01, 0.0006111905994},
             { 100.0,    0.1013245216},
             {374.12,     22.11547728}
    })
        EXPECT_NEAR(satPressure(c.argument), c.expected, 1e-9 * c.expected) << c.argument;
}

TEST(SaturationLine, TemperatureFromPressure) {
    for (const SaturationPoint c : {
             SaturationPoint{ 0.101325,   100.0013333},
             {0.0006112, 0.01567284705},
             {   22.115,   374.1371382}
    })
        EXPECT_NEAR(satTemperature(c.argument), c.expected, 1e-9 * c.expected) << c.argument;
}

TEST(SaturationLine, TheTwoFitsAreNotInverses) {
    EXPECT_NEAR(satTemperature(satPressure(100.0)), 100.0012, 1e-4);
    EXPECT_NEAR(satTemperature(satPressure(374.12)), 374.1390, 1e-4);
}

} // namespace
} // namespace boilerfn
