/*
 * Checks the reduced volume that chiTP finds from reduced temperature and pressure, for liquid and
 * steam states and one temperature out of range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "steam/volume_iteration.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

TEST(ChiTP, ReducedVolumesOfStates) {
    struct Case {
        double t;
        double p;
        double chi;
    };
    // Liquid states give chi below 1, denser than the critical point; steam gives more.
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
    for (const Case c : cases)
        EXPECT_NEAR(chiTP(reducedTemperature(c.t), reducedPressure(c.p)), c.chi,
                    tolerance::kTenDigits * c.chi)
            << c.t << ", " << c.p;
    // 900 °C lies above the 800 °C limit, so NaN comes back, not an extrapolated volume.
    EXPECT_TRUE(std::isnan(chiTP(reducedTemperature(900.0), reducedPressure(1.0))));
}

} // namespace
} // namespace boilerfn
