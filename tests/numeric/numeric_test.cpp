#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(NumericHelpers, FixedPointCycleGivesThePlainStepsEnd) {
    // swing(x) swings between 1200 and 2800 for ever: the run ends, as the plain steps would,
    // on the value of its last step with the one before it, after a few calls of next.
    int calls = 0;
    auto swing = [&](double x) {
        ++calls;
        return 3000.0 - (x - 1000.0);
    };
    for (const int maxSteps : {10, 11, 1000, 1001}) {
        calls = 0;
        const FixedPointEnd end = fixedPointEnd(swing, 1200.0, 0.1, maxSteps);
        EXPECT_FALSE(end.settled);
        EXPECT_EQ(end.x, maxSteps % 2 == 0 ? 1200.0 : 2800.0) << maxSteps;
        EXPECT_EQ(end.previous, maxSteps % 2 == 0 ? 2800.0 : 1200.0) << maxSteps;
        EXPECT_LE(calls, 8) << maxSteps;
    }
}

TEST(NumericHelpers, BisectionMovesTheEndOfItsSide) {
    // A sign change at 0.3: either side narrows the bracket about it to the width.
    auto f = [](double x) { return x - 0.3; };
    for (const BisectionSide side : {BisectionSide::lo, BisectionSide::hi}) {
        Bracket b{0.0, f(0.0), 1.0, f(1.0)};
        bisectToWidth(f, b, 0.01, Tolerance::absolute, side);
        EXPECT_LE(b.hi - b.lo, 0.01);
        EXPECT_LE(b.lo, 0.3);
        EXPECT_GE(b.hi, 0.3);
        EXPECT_EQ(b.fLo, f(b.lo));
        EXPECT_EQ(b.fHi, f(b.hi));
    }
    // Without a sign change the end named by the side moves to the other one.
    auto positive = [](double x) { return 1.0 + x; };
    Bracket lo{1.0, 2.0, 2.0, 3.0};
    bisectToWidth(positive, lo, 0.01, Tolerance::relative, BisectionSide::lo);
    EXPECT_EQ(lo.hi, 2.0);
    EXPECT_GT(lo.lo, 1.98);
    Bracket hi{1.0, 2.0, 2.0, 3.0};
    bisectToWidth(positive, hi, 0.01, Tolerance::relative, BisectionSide::hi);
    EXPECT_EQ(hi.lo, 1.0);
    EXPECT_LT(hi.hi, 1.01);
    // An infinite end is its own midpoint: the bisection stops at once, not at its cap.
    int calls = 0;
    auto counted = [&](double x) {
        ++calls;
        return x;
    };
    const double inf = std::numeric_limits<double>::infinity();
    Bracket open{1.0, 1.0, inf, inf};
    bisectToWidth(counted, open, 0.01, Tolerance::absolute, BisectionSide::lo);
    EXPECT_EQ(calls, 1);
}

TEST(NumericHelpers, MarchEndsOnTheFirstPointThatFails) {
    // Doubling from 1 while 100 - x > 0: the first point past 100 is 128, seven steps on.
    int calls = 0;
    auto f = [&](double x) {
        ++calls;
        return 100.0 - x;
    };
    auto twice = [](double x) { return 2.0 * x; };
    auto positive = [](double r) { return r > 0.0; };
    auto nowhere = [](double) { return false; };
    for (const int stride : {1, 2, 8}) {
        const MarchEnd end = marchUntil(f, 1.0, f(1.0), twice, positive, nowhere, 1000, stride);
        ASSERT_TRUE(end.found) << stride;
        EXPECT_EQ(end.before, 64.0);
        EXPECT_EQ(end.fBefore, 36.0);
        EXPECT_EQ(end.at, 128.0);
        EXPECT_EQ(end.fAt, -28.0);
        EXPECT_EQ(end.steps, 7);
    }
    // A limit before the change, or too few steps, end the march without a result.
    auto beyond50 = [](double x) { return x > 50.0; };
    EXPECT_FALSE(marchUntil(f, 1.0, f(1.0), twice, positive, beyond50, 1000, 8).found);
    EXPECT_FALSE(marchUntil(f, 1.0, f(1.0), twice, positive, nowhere, 6, 8).found);
    EXPECT_TRUE(marchUntil(f, 1.0, f(1.0), twice, positive, nowhere, 7, 8).found);
}

} // namespace
} // namespace boilerfn
