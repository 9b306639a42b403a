#include <gtest/gtest.h>

#include <cmath>

#include "steam/saturated_states.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/steam_equation.hpp"

namespace boilerfn {
namespace {

// Liquid and vapour at one saturation state have equal Gibbs energies, h'' - h' = T (s'' - s').
// The saturation pressure is a fit of its own, so the equality holds to a fraction of a
// kJ/kg; a property taken from the wrong equation or volume in any zone breaks it.
TEST(SaturatedStates, LatentHeatMatchesTheEntropyJumpInEveryZone) {
    for (double t = 0.01; t <= 374.1; t += 0.37) {
        SCOPED_TRACE(t);
        const double latent = satVapourEnthalpy(t) - satLiquidEnthalpy(t);
        const double entropyJump = satVapourEntropy(t) - satLiquidEntropy(t);
        EXPECT_NEAR(latent, (t + 273.15) * entropyJump, 500.0);
        EXPECT_GT(satVapourVolume(t), satLiquidVolume(t));
    }
}

TEST(SaturatedStates, ContinuousAcrossTheZoneBounds) {
    for (const double bound : {340.0, 371.35}) {
        SCOPED_TRACE(bound);
        const double below = bound - 1e-6;
        const double above = bound + 1e-6;
        EXPECT_NEAR(satLiquidEnthalpy(above) / satLiquidEnthalpy(below), 1.0, 1e-4);
        EXPECT_NEAR(satLiquidEntropy(above) / satLiquidEntropy(below), 1.0, 1e-4);
        EXPECT_NEAR(satLiquidVolume(above) / satLiquidVolume(below), 1.0, 1e-3);
    }
}

TEST(SaturatedStates, NoValueWithoutASaturationStateOrAVapourRoot) {
    // Above the last saturation zone (374.1165481 °C) nothing is defined.
    for (const double t : {374.1166, 374.12}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(std::isnan(satLiquidVolume(t)));
        EXPECT_TRUE(std::isnan(satLiquidEnthalpy(t)));
        EXPECT_TRUE(std::isnan(satLiquidEntropy(t)));
        EXPECT_TRUE(std::isnan(satVapourVolume(t)));
        EXPECT_TRUE(std::isnan(satVapourEnthalpy(t)));
        EXPECT_TRUE(std::isnan(satVapourEntropy(t)));
    }
    // From about 374.1059 °C the steam isotherm stays below the saturation pressure on its
    // vapour side; the liquid is still defined.
    for (const double t : {374.106, 374.108, 374.11, 374.113, 374.1164}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(std::isnan(satVapourChi(reducedTemperature(t))));
        EXPECT_TRUE(std::isnan(satVapourVolume(t)));
        EXPECT_TRUE(std::isnan(satVapourEnthalpy(t)));
        EXPECT_TRUE(std::isfinite(satLiquidVolume(t)));
    }
}

TEST(SaturatedStates, VapourVolumesNearTheCriticalPointAreVapourRoots) {
    for (double t = 371.4; t <= 374.1165; t += 0.0013) {
        const double theta = reducedTemperature(t);
        const double chi = satVapourChi(theta);
        if (std::isnan(chi))
            continue;
        SCOPED_TRACE(t);
        const double betaS = betaSat(theta);
        EXPECT_NEAR(steamEq(theta, chi, Property::pressure) / betaS, 1.0, 1e-6);
        EXPECT_GT(chi, satLiquidChi(theta, betaS) * 1.0001);
    }
    EXPECT_TRUE(std::isfinite(satVapourChi(reducedTemperature(374.105))));
}

TEST(SaturatedStates, LiquidHeatCapacityAtTheTriplePointCorner) {
    // The backward point lies below 0.01 °C, where only the liquid equation serves.
    const double reference = satLiquidCp(0.11);
    for (const double t : {0.01, 0.05, 0.10999}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(satLiquidCp(t), reference, 1e-3 * reference);
    }
}

} // namespace
} // namespace boilerfn
