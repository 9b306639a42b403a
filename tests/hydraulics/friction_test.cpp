#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/friction.hpp"
#include "numeric/numeric.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "tests/reference/hydraulics.hpp"

namespace boilerfn {
namespace {

// The exact Colebrook root by bisection on 1/√λ, independent of the routine under test.
double exactColebrook(double Re, double relativeRoughness) {
    double lo = 1e-12, hi = 1e7; // bounds of 1/√λ
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double lambda = 1.0 / (mid * mid);
        (colebrookResidual(lambda, Re, 1.0, relativeRoughness) > 0.0 ? hi : lo) = mid;
    }
    return 1.0 / (lo * lo);
}

TEST(Colebrook, ResidualVanishesAtTheFactor) {
    // Smooth tube: the roughness term is zero.
    const double lambda = exactColebrook(1e5, 0.0);
    EXPECT_NEAR(colebrookResidual(lambda, 1e5, 0.05, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(lambda, 0.01799, 1e-5);
}

TEST(Colebrook, LooseSecantResultStands) {
    // The stop test on the change of λ returns a value a little below the exact root; the
    // safeguard must not replace it.
    const reference::ColebrookFactor& c = reference::kLooseColebrook;
    const double lambda = colebrookLambda(c.Re, c.d, c.eps);
    EXPECT_NEAR(lambda, c.lambda, c.tolerance * c.lambda);
    EXPECT_LT(lambda, exactColebrook(1e5, 0.002) - 5e-5);
    EXPECT_NEAR(colebrookLambda(1e6, 0.05, 5e-05), 0.0199, 1e-4);
    // No laminar branch: Re = 2000 still gives the Colebrook value, not 64/Re = 0.032.
    EXPECT_NEAR(colebrookLambda(2000.0, 0.05, 0.0001), 0.051, 5e-4);
}

TEST(Colebrook, RoughnessEntersOnlyThroughItsRatioToTheDiameter) {
    for (double Re : {3e3, 1e5, 2e7}) {
        EXPECT_EQ(colebrookLambda(Re, 0.05, 0.0001), colebrookLambda(Re, 0.1, 0.0002)) << Re;
        EXPECT_EQ(colebrookLambda(Re, 0.05, 0.0), colebrookLambda(Re, 0.025, 0.0)) << Re;
    }
}

TEST(Colebrook, FrictionPerLengthIsTheFactorOverTheDiameter) {
    const reference::FrictionPerLength& r = reference::kFrictionPerLength;
    EXPECT_NEAR(frictionPerLength(r.w, r.d, r.eps, r.rho, r.visc), r.value, 5e-10);
    EXPECT_EQ(frictionPerLength(2.0, 0.05, 0.0001, 800.0, 0.0001),
              colebrookLambda(800.0 * 2.0 * 0.05 / 0.0001, 0.05, 0.0001) / 0.05);
}

TEST(Colebrook, VelocityOfSaturatedWaterIsItsMassFluxTimesItsVolume) {
    for (double p : {0.1, 10.0, 20.0}) {
        const double G = 1.5 / satLiquidVolume(satTemperature(p));
        EXPECT_EQ(frictionPerLengthW(1.5, 0.05, 0.0001, p), frictionPerLengthG(G, 0.05, 0.0001, p))
            << p;
    }
}

// Where the secant from 0.02 / 0.021 steps to a negative λ (smooth tubes at high Re), stalls
// at 0.019-0.021 far from the root, or wanders at tiny Re, the result is the root itself.
TEST(Colebrook, SafeguardFindsTheRootWhereTheSecantFails) {
    struct Case {
        double Re;
        double relativeRoughness;
    };
    for (const Case c : {
             Case{ 4.9e6,   0.0}, // secant stalls near 0.0196
             { 5.0e6,   0.0},
             { 5.1e6,   0.0}, // first step lands on a negative λ
             {   1e9,   0.0},
             {  1e15,   0.0},
             { 5.3e6,  1e-6},
             {   9e6,  1e-5},
             {   8e7,  2e-5},
             {  1e-6,   0.0}, // λ of about 6e12
             {  3e-5, 0.001},
             {1.2e-3,   0.0}
    }) {
        const double exact = exactColebrook(c.Re, c.relativeRoughness);
        EXPECT_NEAR(colebrookLambda(c.Re, 1.0, c.relativeRoughness), exact, 1e-10 * exact)
            << c.Re << " " << c.relativeRoughness;
    }
    EXPECT_NEAR(colebrookLambda(5.0e6, 0.05, 0.0), 0.00898, 1e-5);
}

TEST(Colebrook, NoRootIsUndefined) {
    EXPECT_TRUE(std::isnan(colebrookLambda(1e5, 1.0, 3.71))); // roughness term >= 1
    EXPECT_TRUE(std::isnan(colebrookLambda(1e5, 1.0, 10.0)));
    EXPECT_TRUE(std::isnan(colebrookLambda(0.0, 0.05, 0.0001)));
    EXPECT_TRUE(std::isnan(colebrookLambda(1e5, 0.0, 0.0001)));
    EXPECT_TRUE(std::isnan(colebrookLambda(kUndefined, 0.05, 0.0001)));
}

// A Reynolds number that is not positive is no flow, in the friction factor and in every
// routine built on it, although a negative one can give the residual a root.
TEST(Colebrook, NonPositiveReynoldsNumberIsUndefinedInEveryCaller) {
    for (const double Re : {-1e5, -100.0, -1e-300, -0.0})
        EXPECT_TRUE(std::isnan(colebrookLambda(Re, 1.0, 0.001))) << Re;
    EXPECT_TRUE(std::isfinite(colebrookResidual(0.0138, -1e5, 1.0, 0.001)));
    EXPECT_TRUE(std::isnan(frictionPerLength(-2.0, 0.05, 0.0001, 800.0, 0.0001)));
    EXPECT_TRUE(std::isnan(frictionPerLength(2.0, 0.05, 0.0001, 800.0, -0.0001)));
    EXPECT_TRUE(std::isnan(frictionPerLengthG(-1000.0, 0.05, 0.0001, 10.0)));
    EXPECT_TRUE(std::isnan(frictionPerLengthW(-1.5, 0.05, 0.0001, 10.0)));
    EXPECT_TRUE(std::isnan(frictionGradientVDI(-1000.0, 0.05, 0.0001, 10.0, 0.3)));
    EXPECT_TRUE(
        std::isnan(twoPhaseDrop(-10.0, 15.0, 1200.0, 100.0, 0.05, 30.0, 25.0, 2.0, 8000.0)));
}

TEST(Churchill, LaminarAndTurbulentLimits) {
    // Fanning form: 16/Re in laminar flow, a quarter of the Colebrook factor when turbulent.
    EXPECT_NEAR(churchillFriction(100.0, 0.05, 0.0001), 0.16, 1e-4);
    for (double Re : {1e5, 1e6})
        EXPECT_NEAR(4.0 * churchillFriction(Re, 0.05, 0.0001), exactColebrook(Re, 0.002),
                    0.02 * exactColebrook(Re, 0.002))
            << Re;
    EXPECT_GT(churchillFriction(1e5, 0.05, 0.0002), churchillFriction(1e5, 0.05, 0.0001));
}

} // namespace
} // namespace boilerfn
