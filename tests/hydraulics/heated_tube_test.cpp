#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/heated_tube.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

// The panel of the reference cases: 10 kg/s through 100 tubes of 50 mm, 30 m long and 25 m
// high, local losses 2, heat 8000 kW.
double panelDrop(double P1, double i1, double Q = 8000.0, double ksi = 2.0) {
    return twoPhaseDrop(10.0, P1, i1, 100.0, 0.05, 30.0, 25.0, ksi, Q);
}

double satLiquidEnthalpyKilojoule(double p) {
    return satLiquidEnthalpy(satTemperature(p)) * 0.001;
}

// Pressures whose saturated-liquid inlet the (t, p) routines place on their vapour side
// (0.1, 1.5, 15 MPa) and pressures where they do not (0.03, 0.5).
constexpr double kInletPressures[] = {0.03, 0.1, 0.5, 1.5, 15.0};

TEST(HeatedTube, ContinuousAsTheInletEnthalpyRisesToSaturation) {
    for (double p : kInletPressures) {
        const double h = satLiquidEnthalpyKilojoule(p);
        const double atSaturation = panelDrop(p, h);
        for (double below : {1e-1, 1e-3, 1e-6})
            EXPECT_NEAR(panelDrop(p, h - below), atSaturation, 0.1 * below * atSaturation)
                << p << " MPa, " << below << " kJ/kg below h'";
    }
}

TEST(HeatedTube, ZeroHeightLiquidSectionKeepsItsLiquidLocalLoss) {
    // At i1 = h' the liquid section has no height but its local loss ksi w²ρ′/2 remains (and
    // lowers the pressure of the boiling section a little); just above h' there is no liquid
    // section at all. Steam properties in that section would make the loss about 1000 times
    // larger.
    for (double p : kInletPressures) {
        const double h = satLiquidEnthalpyKilojoule(p);
        const double justAbove = std::nextafter(h, 1e300);
        const double rhoLiquid = 1.0 / satLiquidVolume(satTemperature(p));
        const double w = 10.0 / (0.25 * 3.1415927 * 100.0 * 0.05 * 0.05 * rhoLiquid);
        const double localLoss = 2.0 * 0.5 * w * w * rhoLiquid;
        const double step = panelDrop(p, h) - panelDrop(p, justAbove);
        EXPECT_GT(step, 0.9 * localLoss) << p;
        EXPECT_LT(step, 2.0 * localLoss) << p;
        // Without local losses the zero-height section adds nothing.
        const double withoutLosses = panelDrop(p, h, 8000.0, 0.0);
        EXPECT_NEAR(withoutLosses, panelDrop(p, justAbove, 8000.0, 0.0), 1e-9 * withoutLosses) << p;
    }
}

TEST(HeatedTube, SubcooledWaterThatDoesNotBoilHasOnlyTheLiquidSection) {
    // 1200 kJ/kg at 15 MPa is about 410 kJ/kg below h': 100 kW raise it by 10 kJ/kg. The
    // liquid section takes its properties at the inlet, so the heat does not enter.
    const double unheated = panelDrop(15.0, 1200.0, 0.0);
    EXPECT_EQ(panelDrop(15.0, 1200.0, 100.0), unheated);
    EXPECT_EQ(panelDrop(15.0, 1200.0, -100.0), unheated);
    EXPECT_GT(panelDrop(15.0, 1200.0, 8000.0), 0.0);
    EXPECT_NE(panelDrop(15.0, 1200.0, 8000.0), unheated);
}

} // namespace
} // namespace boilerfn
