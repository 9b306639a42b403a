#include <gtest/gtest.h>

#include <cmath>

#include "steam/dense_equation.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

TEST(SaturatedVolumes, LiquidAndVapourOfEachZone) {
    struct Case {
        double t;
        double liquid;
        double vapour;
    };
    for (const Case c : {
             Case{100.0, 0.3292454768, 528.0319941},
             {300.0, 0.4429217753, 6.820028635},
             {360.0, 0.5971534946, 2.198823753},
             {374.0, 0.8939365007, 1.098238866}
    }) {
        const double th = reducedTemperature(c.t);
        const double bs = betaSat(th);
        EXPECT_NEAR(satLiquidChi(th, bs), c.liquid, tolerance::kTenDigits * c.liquid) << c.t;
        EXPECT_NEAR(vapourSecantChi(th, bs), c.vapour, tolerance::kTenDigits * c.vapour) << c.t;
    }
    const double above = reducedTemperature(374.12); // zone 0
    EXPECT_TRUE(std::isnan(satLiquidChi(above, betaSat(above))));
    EXPECT_TRUE(std::isnan(vapourSecantChi(above, betaSat(above))));
}

// Near 371.35 °C the estimate of the zone-6 search is clipped to its upper end and the root
// lies above the searched bracket; the volume still comes from a secant through two distinct
// points and grows with the temperature.
TEST(SaturatedVolumes, LiquidJustBelow37135Celsius) {
    double previous = 0.0;
    for (int i = 0; i <= 10; ++i) {
        const double t = 371.34 + 0.001 * i;
        const double th = reducedTemperature(t);
        const double bs = betaSat(th);
        ASSERT_EQ(satZone(th), SatZone::zone6);
        const double chi = satLiquidChi(th, bs);
        ASSERT_TRUE(std::isfinite(chi)) << t;
        EXPECT_GT(chi, previous) << t;
        EXPECT_NEAR(denseEq(th, chi, Property::pressure), bs, 1e-4 * bs) << t;
        previous = chi;
    }
}

TEST(SaturatedVolumes, VapourGuess) {
    const double th = reducedTemperature(100.0);
    EXPECT_NEAR(vapourGuessChi(betaSat(th), th), 528.0553844, tolerance::kTenDigits * 528.0553844);
}

} // namespace
} // namespace boilerfn
