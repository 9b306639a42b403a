#include <gtest/gtest.h>

#include <cmath>

#include "heat/temperature_difference.hpp"

namespace boilerfn {
namespace {

TEST(LogMeanDifference, ReferenceExchanger) {
    EXPECT_NEAR(lmtdCounterflow(1000, 600, 200, 400), 493.2606925, 1e-6);
    EXPECT_NEAR(lmtdCoflow(1000, 600, 200, 400), 432.8085123, 1e-6);
    EXPECT_NEAR(lmtdCross(1, 1000, 600, 200, 400), 473.8888755, 1e-6);
    EXPECT_EQ(lmtdCross(1, 1000, 600, 200, 400),
              crossCorrectionFactor(1, 1000, 600, 200, 400) * lmtdCounterflow(1000, 600, 200, 400));
}

TEST(LogMeanDifference, EqualEndDifferencesGiveTheDifferenceExactly) {
    EXPECT_EQ(lmtdCounterflow(1000, 600, 200, 600), 400.0);
    EXPECT_EQ(lmtdCoflow(1000, 900, 200, 100), 800.0);
}

struct CrossCase {
    double n, tsp1, tsp2, t1, t2, factor;
};

TEST(CrossCorrectionFactor, SingleAndMultiPass) {
    for (const CrossCase c : {
             CrossCase{1, 1000, 600, 200, 400, 0.9607270206}, // P = 0.4, R = 0.5
             {2, 1000, 600, 200, 400, 0.9883908019},
             {1,  400, 150, 100, 300, 0.5945576548}, // R = 0.8
             {1,  500, 300, 100, 300, 0.8927302100}, // R exactly 1
    })
        EXPECT_NEAR(crossCorrectionFactor(c.n, c.tsp1, c.tsp2, c.t1, c.t2), c.factor, 1e-9)
            << c.n << " " << c.tsp1 << " " << c.tsp2 << " " << c.t1 << " " << c.t2;
}

TEST(CrossCorrectionFactor, RatioOfOneAndItsNeighbourAgree) {
    // At R exactly 1 the logarithmic form would be 0/0; one bit away it is finite and meets
    // the P / ((1 - P) F) form.
    const double atOne = crossCorrectionFactor(1, 500, 300, 100, 300);
    const double nextToOne = crossCorrectionFactor(1, 500, 300, 100, std::nextafter(300.0, 400.0));
    ASSERT_TRUE(std::isfinite(atOne));
    EXPECT_NEAR(nextToOne, atOne, 1e-12);
}

TEST(CrossCorrectionFactor, PassCountSelectsTheForm) {
    const double single = crossCorrectionFactor(1, 1000, 600, 200, 400);
    EXPECT_EQ(crossCorrectionFactor(0.5, 1000, 600, 200, 400), single);
    EXPECT_NEAR(crossCorrectionFactor(1.0000001, 1000, 600, 200, 400), 0.9590111752, 1e-9);
    EXPECT_NEAR(crossCorrectionFactor(100, 1000, 600, 200, 400), 1.0, 1e-5);
    EXPECT_GT(crossCorrectionFactor(100, 1000, 600, 200, 400),
              crossCorrectionFactor(2, 1000, 600, 200, 400));
}

TEST(CrossCorrectionFactor, UndefinedInputEndsAfterItsEvaluationLimit) {
    // No change ever compares small: the iteration stops at its 500th evaluation.
    EXPECT_TRUE(std::isnan(crossCorrectionFactor(1, NAN, 600, 200, 400)));
    EXPECT_TRUE(std::isnan(crossCorrectionFactor(1, 1000, 200, 200, 400))); // P = 1
}

} // namespace
} // namespace boilerfn
