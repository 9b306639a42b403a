#include <gtest/gtest.h>

#include "numeric/numeric.hpp"
#include "steam/saturation.hpp"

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
    EXPECT_TRUE(std::isnan(secant(noRoot, 1.0, 2.0, 2.0, 5.0, 0.0, Tolerance::absolute, 0.0,
                                  SecantStall{6, 24})));
    EXPECT_LE(calls, 12);
    calls = 0;
    auto cubeRoot = [&](double x) {
        ++calls;
        return std::cbrt(x);
    };
    EXPECT_TRUE(std::isnan(secant(cubeRoot, 1.0, 1.0, 2.0, std::cbrt(2.0), 0.0,
                                  Tolerance::absolute, 0.0, SecantStall{6, 24})));
    EXPECT_LE(calls, 26);
    // A run that closes in on its root is not stopped, one-sided or not.
    auto f = [](double x) { return x * x * x - 2.0; };
    for (const double xa : {1.0, 1.2, 3.0})
        EXPECT_EQ(secant(f, xa, f(xa), 2.0, f(2.0), 1e-14, Tolerance::relative, 0.0,
                         SecantStall{1, 1}),
                  secant(f, xa, f(xa), 2.0, f(2.0), 1e-14, Tolerance::relative));
}

TEST(NumericHelpers, BracketedRootKeepsTheRootInsideItsBracket) {
    // A secant from outside the bracket would run off to the far root of this cubic.
    auto f = [](double x) { return (x - 0.2) * (x - 3.0) * (x + 1.0); };
    const double root = bracketedRoot(f, 0.0, f(0.0), 1.0, f(1.0), 1e-12);
    EXPECT_NEAR(root, 0.2, 1e-12);
    EXPECT_TRUE(std::isnan(bracketedRoot(f, 0.5, f(0.5), 1.0, f(1.0), 1e-12)));
}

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
