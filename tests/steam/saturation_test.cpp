#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numeric/lanes.hpp"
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

// The side of the saturation line a state lies on, taken from the grid where the state is clear
// of the line: at the grid points and their neighbours, between them, and at pressures from
// the line itself out to a factor of two, betaSatBeside compares with beta as betaSat does,
// in one lane and in two.
TEST(SaturationLine, SideFromTheGridIsTheSideOfTheLine) {
    std::vector<double> thetas;
    for (int k = 0; k < SatLineGrid::kCount; ++k) {
        const double grid = SatLineGrid::kFirst + k * SatLineGrid::kStep;
        for (double theta : {grid, std::nextafter(grid, 0.0), std::nextafter(grid, 2.0),
                             grid + 0.5 * SatLineGrid::kStep, grid + 0.999 * SatLineGrid::kStep})
            thetas.push_back(theta);
    }
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> anywhere(0.42, 1.01);
    for (int i = 0; i < 2000; ++i)
        thetas.push_back(anywhere(random));
    const double offsets[] = {0.0,   1e-16, -1e-16, 1e-12, -1e-12, 1e-9, -1e-9, 3e-9,
                              -3e-9, 1e-6,  -1e-6,  1e-3,  -1e-3,  0.03, -0.03, 1.0};
    for (double theta : thetas) {
        const double betaS = betaSat(theta);
        for (double offset : offsets) {
            for (double beta : {betaS * (1.0 + offset), std::nextafter(betaS * (1.0 + offset), 0.0),
                                std::nextafter(betaS * (1.0 + offset), 10.0)}) {
                const double side = betaSatBeside(theta, beta, true);
                ASSERT_EQ(side < beta, betaS < beta) << theta << " " << beta;
                ASSERT_EQ(side >= beta, betaS >= beta) << theta << " " << beta;
                const Lanes<2> sides =
                    betaSatBeside(Lanes<2>(theta), Lanes<2>(beta), LaneMask<2>(true));
                ASSERT_EQ(sides[1] < beta, betaS < beta) << theta << " " << beta;
            }
        }
    }
}

} // namespace
} // namespace boilerfn
