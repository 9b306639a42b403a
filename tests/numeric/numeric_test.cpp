#include <gtest/gtest.h>

#include <cmath>

#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

TEST(NumericHelpers, PowIntMultipliesAndInverts) {
    EXPECT_EQ(powInt(2.0, -3), 0.125);
    EXPECT_EQ(powInt(0.0, 0), 1.0);
    EXPECT_EQ(powInt(3.0, 4), 81.0);
    EXPECT_EQ(powInt(1.1, 3), 1.0 * 1.1 * 1.1 * 1.1);
}

TEST(NumericHelpers, BoundsOfUnorderedValues) {
    const double nan = kUndefined;
    EXPECT_EQ(maxValue(1.0, 1.0), 1.0);
    EXPECT_EQ(maxValue(nan, 2.0), 2.0); // b when unordered
    EXPECT_EQ(minValue(2.0, nan), 2.0); // a when unordered
    EXPECT_EQ(absValue(-0.5), 0.5);
}

TEST(NumericHelpers, SecantStopsOnItsToleranceAndReturnsTheLastPoint) {
    auto f = [](double x) { return x * x - 2.0; };
    const double root = secant(f, 1.0, f(1.0), 2.0, f(2.0), 1e-12, Tolerance::absolute);
    EXPECT_NEAR(root, 1.4142135623730951, 1e-15);
}

TEST(NumericHelpers, SecantWithEqualValuesEndsOnANonFiniteStep) {
    auto flat = [](double) { return 1.0; };
    EXPECT_FALSE(std::isfinite(secant(flat, 0.0, 1.0, 1.0, 1.0, 1e-5, Tolerance::relative)));
}

TEST(NumericHelpers, SecantThatNeverSettlesIsCapped) {
    // f(x) = x^(1/3) drives the secant away from its root, step after step.
    auto cubeRoot = [](double x) { return std::cbrt(x); };
    EXPECT_TRUE(
        std::isnan(secant(cubeRoot, 1.0, 1.0, 2.0, std::cbrt(2.0), 0.0, Tolerance::absolute)));
}

TEST(NumericHelpers, StalledSecantIsLostAtOnce) {
    // 1 + x^2 has no root: its residuals keep one sign and stop falling near 1, and the
    // plain run goes on to its cap. x^(1/3) drives the secant away on both sides of its root.
    int calls = 0;
    auto noRoot = [&](double x) {
        ++calls;
        return 1.0 + x * x;
    };
    EXPECT_TRUE(std::isnan(
        secant(noRoot, 1.0, 2.0, 2.0, 5.0, 0.0, Tolerance::absolute, 0.0, SecantStall{6, 24})));
    EXPECT_LE(calls, 12);
    calls = 0;
    auto cubeRoot = [&](double x) {
        ++calls;
        return std::cbrt(x);
    };
    EXPECT_TRUE(std::isnan(secant(cubeRoot, 1.0, 1.0, 2.0, std::cbrt(2.0), 0.0, Tolerance::absolute,
                                  0.0, SecantStall{6, 24})));
    EXPECT_LE(calls, 26);
    // A run that closes in on its root is not stopped, one-sided or not.
    auto f = [](double x) { return x * x * x - 2.0; };
    for (const double xa : {1.0, 1.2, 3.0})
        EXPECT_EQ(
            secant(f, xa, f(xa), 2.0, f(2.0), 1e-14, Tolerance::relative, 0.0, SecantStall{1, 1}),
            secant(f, xa, f(xa), 2.0, f(2.0), 1e-14, Tolerance::relative));
}

TEST(NumericHelpers, BracketedRootKeepsTheRootInsideItsBracket) {
    // A secant from outside the bracket would run off to the far root of this cubic.
    auto f = [](double x) { return (x - 0.2) * (x - 3.0) * (x + 1.0); };
    const double root = bracketedRoot(f, 0.0, f(0.0), 1.0, f(1.0), 1e-12);
    EXPECT_NEAR(root, 0.2, 1e-12);
    EXPECT_TRUE(std::isnan(bracketedRoot(f, 0.5, f(0.5), 1.0, f(1.0), 1e-12)));
}

TEST(NumericHelpers, SettledFixedPointBracketsWhatThePlainStepsCannotReach) {
    // next(x) = 3000 - (x - 1000) swings between x0 and 4000 - x0 for ever about x = 2000.
    auto swing = [](double x) { return 3000.0 - (x - 1000.0); };
    auto residual = [&](double x) { return swing(x) - x; };
    EXPECT_NEAR(settledFixedPoint(swing, residual, 1200.0, 0.1), 2000.0, 0.1);
    // A slope of -1.5 repels the steps; their last two still bracket the fixed point.
    auto repel = [](double x) { return 2000.0 - 1.5 * (x - 2000.0); };
    EXPECT_NEAR(settledFixedPoint(
                    repel, [&](double x) { return repel(x) - x; }, 2001.0, 0.1),
                2000.0, 0.1);
    // Steps that wander without a fixed point end undefined.
    auto shift = [](double x) { return x + 1.0; };
    EXPECT_TRUE(std::isnan(settledFixedPoint(
        shift, [](double) { return 1.0; }, 0.0, 0.1)));
}

TEST(NumericHelpers, FixedPointStopsOnItsToleranceOrItsCap) {
    // x = cos(x) settles on 0.7390851332; ten steps do not get there.
    auto next = [](double x) { return std::cos(x); };
    const FixedPointEnd settled = fixedPointEnd(next, 1.0, 1e-12, 1000);
    EXPECT_TRUE(settled.settled);
    EXPECT_NEAR(settled.x, 0.7390851332151607, 1e-11);
    EXPECT_EQ(settled.x, std::cos(settled.previous));
    const FixedPointEnd capped = fixedPointEnd(next, 1.0, 1e-12, 10);
    EXPECT_FALSE(capped.settled);
    EXPECT_EQ(capped.x, std::cos(capped.previous));
    // A step to a non-number ends the run.
    const FixedPointEnd undefined = fixedPointEnd([](double) { return kUndefined; }, 1.0, 0.1, 10);
    EXPECT_TRUE(undefined.settled);
    EXPECT_TRUE(std::isnan(undefined.x));
}

TEST(NumericHelpers, ExpandBracketMovesThePairTowardsTheRoot) {
    // f falls through its root at 10: the pair [1, 2] moves up by doubling to [8, 16].
    auto falling = [](double x) { return 10.0 - x; };
    Bracket up{1.0, falling(1.0), 2.0, falling(2.0)};
    ASSERT_TRUE(expandBracket(falling, up, 2.0));
    EXPECT_EQ(up.lo, 8.0);
    EXPECT_EQ(up.hi, 16.0);
    EXPECT_EQ(up.fHi, falling(16.0));
    // Above the root it moves down by halving: [16, 20] becomes [8, 16].
    Bracket down{16.0, falling(16.0), 20.0, falling(20.0)};
    ASSERT_TRUE(expandBracket(falling, down, 2.0));
    EXPECT_EQ(down.lo, 8.0);
    EXPECT_EQ(down.hi, 16.0);
    // Without a sign change the moves are capped.
    auto positive = [](double) { return 1.0; };
    Bracket none{1.0, 1.0, 2.0, 1.0};
    EXPECT_FALSE(expandBracket(positive, none, 2.0));
}

} // namespace
} // namespace boilerfn
