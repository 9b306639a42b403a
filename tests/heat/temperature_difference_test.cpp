#include <gtest/gtest.h>

#include <cmath>

#include "heat/temperature_difference.hpp"
#include "tests/expect.hpp"
#include "tests/reference/heat.hpp"

namespace boilerfn {
namespace {

TEST(LogMeanDifference, ReferenceExchanger) {
    const reference::Exchanger& e = reference::kExchanger;
    EXPECT_TEN_DIGITS(lmtdCounterflow(e.tsp1, e.tsp2, e.t1, e.t2), e.counterflow);
    EXPECT_TEN_DIGITS(lmtdCoflow(e.tsp1, e.tsp2, e.t1, e.t2), e.coflow);
    EXPECT_TEN_DIGITS(lmtdCross(1, e.tsp1, e.tsp2, e.t1, e.t2), e.cross);
    EXPECT_EQ(lmtdCross(1, 1000, 600, 200, 400),
              crossCorrectionFactor(1, 1000, 600, 200, 400) * lmtdCounterflow(1000, 600, 200, 400));
}

TEST(LogMeanDifference, EqualEndDifferencesGiveTheDifferenceExactly) {
    EXPECT_EQ(lmtdCounterflow(1000, 600, 200, 600), 400.0);
    EXPECT_EQ(lmtdCoflow(1000, 900, 200, 100), 800.0);
}

TEST(CrossCorrectionFactor, SingleAndMultiPass) {
    for (const reference::CrossFactor& c : reference::kCrossFactors)
        EXPECT_NEAR(crossCorrectionFactor(c.n, c.tsp1, c.tsp2, c.t1, c.t2), c.factor,
                    tolerance::kTenDigits * c.factor)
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
