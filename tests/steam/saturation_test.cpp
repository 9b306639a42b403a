/*
 * Checks the saturation line in both directions, in reduced form at 1.0 and in °C and MPa against
 * reference tables.
 */
#include <gtest/gtest.h>

#include "steam/saturation.hpp"
#include "tests/reference/steam.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

// Neither fit returns exactly 1 here; beta exceeds it by about 1.5e-4.
TEST(SaturationLine, ReducedValuesAtTheCriticalPoint) {
    EXPECT_DOUBLE_EQ(betaSat(1.0), 1.000154323634015);
    EXPECT_DOUBLE_EQ(thetaSat(1.0), 1.0000095782854936);
}

TEST(SaturationLine, PressureFromTemperature) {
    for (const reference::SaturationPressure c : reference::kSaturationPressures)
        EXPECT_NEAR(satPressure(c.t), c.p, tolerance::kTenDigits * c.p) << c.t;
}

TEST(SaturationLine, TemperatureFromPressure) {
    for (const reference::SaturationTemperature c : reference::kSaturationTemperatures)
        EXPECT_NEAR(satTemperature(c.p), c.t, tolerance::kTenDigits * c.t) << c.p;
}

// The round trip gains about 0.0012 K at 100 °C and 0.019 K at 374.12 °C, so one fit cannot undo
// the other exactly.
TEST(SaturationLine, TheTwoFitsAreNotInverses) {
    EXPECT_NEAR(satTemperature(satPressure(100.0)), 100.0012, 1e-4);
    EXPECT_NEAR(satTemperature(satPressure(374.12)), 374.1390, 1e-4);
}

} // namespace
} // namespace boilerfn
