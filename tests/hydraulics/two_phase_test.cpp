#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/friction.hpp"
#include "hydraulics/two_phase.hpp"

namespace boilerfn {
namespace {

// Saturated water and steam near 10 MPa, rounded; the formulas need nothing else.
constexpr SaturatedPhases kNearTenMegapascal{311.0, 688.4, 55.5, 8.2e-5, 2.03e-5};

TEST(TwoPhaseFormulas, LiquidAloneHasNoMultiplier) {
    const SaturatedPhases& s = kNearTenMegapascal;
    EXPECT_EQ(multiplierThomAt(0.0, s), 1.0);
    EXPECT_EQ(multiplierAwadaAt(1000.0, 0.05, 0.0001, 0.0, s), 1.0);
    EXPECT_EQ(multiplierFriedelAt(1000.0, 0.05, 0.0001, 0.0, s), 1.0);
    EXPECT_EQ(multiplierVDIAt(1000.0, 0.05, 0.0, s), 1.0);
    EXPECT_EQ(voidFractionThomAt(0.0, s), 0.0);
    EXPECT_EQ(voidFractionThomAt(1.0, s), 1.0);
    EXPECT_EQ(volumetricFractionAt(1.0, s), 1.0);
}

TEST(TwoPhaseFormulas, AwadaAndFriedelMeetInTheVapourLimit) {
    // At x = 1 both reduce to (ρ′/ρ″) f_go / f_lo.
    const SaturatedPhases& s = kNearTenMegapascal;
    const double vapourAlone = s.rhoLiquid / s.rhoVapour *
                               churchillFriction(1000.0 * 0.05 / s.muVapour, 0.05, 0.0001) /
                               churchillFriction(1000.0 * 0.05 / s.muLiquid, 0.05, 0.0001);
    EXPECT_NEAR(multiplierAwadaAt(1000.0, 0.05, 0.0001, 1.0, s), vapourAlone, 1e-12 * vapourAlone);
    EXPECT_NEAR(multiplierFriedelAt(1000.0, 0.05, 0.0001, 1.0, s), vapourAlone,
                1e-12 * vapourAlone);
}

TEST(TwoPhaseFormulas, HomogeneousRegimeOfTheVdiVoidFraction) {
    const SaturatedPhases dilute{100.0, 100.0, 0.001, 2.8e-4, 1.2e-5}; // y = 1e5 at x = 0.5
    ASSERT_GT(vdiFlowPattern(1.0, 0.05, 0.5, dilute).y, 10000.0);
    EXPECT_NEAR(voidFractionVDIAt(1.0, 0.05, 0.0001, 0.5, dilute),
                volumetricFractionAt(0.5, dilute), 1e-15);
}

// Neighbours of a density: the next doubles below and above it.
double below(double x) {
    return std::nextafter(x, 0.0);
}
double above(double x) {
    return std::nextafter(x, 1e300);
}

// y exactly at the regime bounds 500 and 10000 (x = 0.5, y = ρ′/ρ″, c below 10): the value of
// the regime below the bound, continuous with it, and a step to the regime above.
TEST(TwoPhaseFormulas, VdiVoidFractionAtTheRegimeBoundsTakesTheRegimeBelow) {
    for (const double rhoVapour : {0.2, 0.01}) {
        const SaturatedPhases at{100.0, 100.0, rhoVapour, 2.8e-4, 1.2e-5};
        const SaturatedPhases under{100.0, 100.0, rhoVapour * (1.0 + 1e-12), 2.8e-4, 1.2e-5};
        const SaturatedPhases over{100.0, 100.0, rhoVapour * (1.0 - 1e-12), 2.8e-4, 1.2e-5};
        const double bound = vdiFlowPattern(1.0, 0.05, 0.5, at).y;
        ASSERT_TRUE(bound == 500.0 || bound == 10000.0) << bound;
        ASSERT_LT(vdiFlowPattern(1.0, 0.05, 0.5, under).y, bound);
        ASSERT_GT(vdiFlowPattern(1.0, 0.05, 0.5, over).y, bound);
        const double value = voidFractionVDIAt(1.0, 0.05, 0.0001, 0.5, at);
        EXPECT_NEAR(value, voidFractionVDIAt(1.0, 0.05, 0.0001, 0.5, under), 1e-12) << bound;
        // The regimes about 10000 meet within 3e-8, those about 500 are far apart.
        EXPECT_GT(std::abs(value - voidFractionVDIAt(1.0, 0.05, 0.0001, 0.5, over)), 1e-9) << bound;
    }
}

// ρ′ = 5, ρ″ = 2 and x = 0.5 give X = 0.4 and y = 2.5 exactly; at this mass flux c = 2.5
// exactly, just below it c < y.
constexpr SaturatedPhases kRatioFourTenths{100.0, 5.0, 2.0, 2.8e-4, 1.2e-5};
constexpr double kFluxAtBound = 0.95110823394141553;
constexpr double kFluxBelowBound = 0.951;

TEST(TwoPhaseFormulas, VdiCorrelationsApplyUpToYEqualC) {
    const SaturatedPhases& s = kRatioFourTenths;
    const VdiFlowPattern atBound = vdiFlowPattern(kFluxAtBound, 0.05, 0.5, s);
    ASSERT_EQ(atBound.y, 2.5);
    ASSERT_EQ(atBound.c, atBound.y);
    ASSERT_LT(vdiFlowPattern(kFluxBelowBound, 0.05, 0.5, s).c, 2.5);

    EXPECT_GT(multiplierVDIAt(kFluxAtBound, 0.05, 0.5, s), 1.0);
    EXPECT_GT(frictionGradientVDIAt(kFluxAtBound, 0.05, 0.0001, 0.5, s), 0.0);
    EXPECT_EQ(multiplierVDIAt(kFluxBelowBound, 0.05, 0.5, s), 0.0);
    EXPECT_EQ(frictionGradientVDIAt(kFluxBelowBound, 0.05, 0.0001, 0.5, s), 0.0);

    // The void fraction at y = c is the regime-1 value, continuous with larger fluxes.
    const double atC = voidFractionVDIAt(kFluxAtBound, 0.05, 0.0001, 0.5, s);
    EXPECT_NEAR(atC, voidFractionVDIAt(above(kFluxAtBound), 0.05, 0.0001, 0.5, s), 1e-15);
    EXPECT_GT(std::abs(atC - voidFractionVDIAt(kFluxBelowBound, 0.05, 0.0001, 0.5, s)), 1e-3);
}

TEST(TwoPhaseFormulas, VdiMultiplierAtXFourTenthsTakesThePowerForm) {
    const SaturatedPhases& s = kRatioFourTenths;
    const SaturatedPhases smaller{100.0, 5.0, below(2.0), 2.8e-4, 1.2e-5};
    const SaturatedPhases larger{100.0, 5.0, above(2.0), 2.8e-4, 1.2e-5};
    ASSERT_EQ(vdiFlowPattern(100.0, 0.05, 0.5, s).X, 0.4);
    ASSERT_LT(vdiFlowPattern(100.0, 0.05, 0.5, smaller).X, 0.4);
    const double value = multiplierVDIAt(100.0, 0.05, 0.5, s);
    EXPECT_NEAR(value, multiplierVDIAt(100.0, 0.05, 0.5, larger), 1e-12);
    EXPECT_GT(std::abs(value - multiplierVDIAt(100.0, 0.05, 0.5, smaller)), 1e-3);
}

TEST(TwoPhase, ThomMultiplierIsNotSquared) {
    // At 0.1 MPa and x = 0.5, 1 - α is about 0.0024: the multiplier is about 200, its square
    // would be about 40000.
    const double multiplier = multiplierThom(0.5, 0.1);
    EXPECT_GT(multiplier, 150.0);
    EXPECT_LT(multiplier, 300.0);
}

} // namespace
} // namespace boilerfn
