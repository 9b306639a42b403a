#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "steam/inverse.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/transport.hpp"
#include "tests/reference/steam.hpp"

namespace boilerfn {
namespace {

// The volumes are given to ten digits, so the viscosities agree to a few units in 1e-10.
TEST(TransportEquations, ViscosityAtTheSaturatedVolumes) {
    for (const reference::SaturatedState& s : reference::kSaturatedStates) {
        EXPECT_NEAR(viscosityTV(s.t, s.v1), s.mu1, 2e-9 * s.mu1) << s.t;
        EXPECT_NEAR(viscosityTV(s.t, s.v2), s.mu2, 2e-9 * s.mu2) << s.t;
    }
}

// Far from the critical point the enhancement is below 1e-9 of the conductivity, so the
// background alone gives the saturated-liquid value there; nearer, the enhancement grows.
TEST(TransportEquations, BackgroundConductivityAndWhatTheEnhancementAdds) {
    for (const reference::SaturatedState& s : reference::kSaturatedStates) {
        const double background = conductivityBackground(s.t, s.v1);
        if (s.t <= 100.0)
            EXPECT_NEAR(background, s.lambda1, 2e-9 * s.lambda1) << s.t;
        else
            EXPECT_LT(background, s.lambda1) << s.t;
    }
    EXPECT_NEAR(conductivityBackground(370.0, 0.002230580809), 0.2816012942, 1e-9);
}

// Wet steam mixes the saturated viscosities by the dryness; at x exactly 0 or 1 the mixture
// is exactly the saturated value at the temperature of (p, h).
TEST(ViscosityPH, WetStatesMixTheSaturatedViscosities) {
    for (const double p : {1.0, 10.0, 20.0}) {
        const double ts = satTemperature(p);
        const double hLiquid = satLiquidEnthalpy(ts);
        const double hVapour = satVapourEnthalpy(ts);
        ASSERT_EQ(drynessPH(p, hLiquid), 0.0) << p;
        ASSERT_EQ(drynessPH(p, hVapour), 1.0) << p;
        EXPECT_EQ(viscosityPH(p, hLiquid), satLiquidViscosity(temperaturePH(p, hLiquid))) << p;
        EXPECT_EQ(viscosityPH(p, hVapour), satVapourViscosity(temperaturePH(p, hVapour))) << p;
        const double hMiddle = 0.75 * hLiquid + 0.25 * hVapour;
        const double x = drynessPH(p, hMiddle);
        EXPECT_NEAR(x, 0.25, 1e-12) << p;
        EXPECT_NEAR(viscosityPH(p, hMiddle),
                    (1.0 - x) * satLiquidViscosity(ts) + x * satVapourViscosity(ts), 1e-15)
            << p;
    }
}

// At and above 22.12 MPa, and in the band below it where the saturation temperature of p
// has no saturation state, every enthalpy takes the single-phase viscosity.
TEST(ViscosityPH, NearAndAboveTheCriticalPressureAlwaysSinglePhase) {
    for (const double p : {22.115, 22.12, 25.0})
        for (const double h : {1800e3, 2000e3, 2200e3}) {
            const double mu = viscosityPH(p, h);
            EXPECT_TRUE(std::isfinite(mu)) << p << " " << h;
            EXPECT_EQ(mu, viscosityTP(temperaturePH(p, h), p)) << p << " " << h;
        }
}

// The enhancement lambda2 of both saturated conductivities is positive and grows towards the
// critical temperature, up to the bound 374.0 °C.
TEST(SaturatedConductivity, EnhancementGrowsTowardsTheCriticalPoint) {
    double previousLiquid = 0.0;
    double previousVapour = 0.0;
    for (const double t : {20.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0, 330.0, 350.0, 360.0,
                           370.0, 373.0, 373.9, 374.0}) {
        const double liquid =
            satLiquidConductivity(t) - conductivityBackground(t, satLiquidVolume(t));
        const double vapour =
            satVapourConductivity(t) - conductivityBackground(t, satVapourVolume(t));
        EXPECT_GT(liquid, previousLiquid) << t;
        EXPECT_GT(vapour, previousVapour) << t;
        previousLiquid = liquid;
        previousVapour = vapour;
    }
}

// The conductivities rise smoothly up to 374.0 °C. From about 373.992 °C the density step of
// the liquid reaches the band 22.1096-22.1146 MPa next to the critical pressure.
TEST(SaturatedConductivity, SmoothUpTo374) {
    double previousLiquid = satLiquidConductivity(373.9);
    double previousVapour = satVapourConductivity(373.9);
    for (const double t : {373.92, 373.94, 373.96, 373.98, 373.99, 373.995, 374.0}) {
        const double liquid = satLiquidConductivity(t);
        const double vapour = satVapourConductivity(t);
        EXPECT_GT(liquid, previousLiquid) << t;
        EXPECT_LT(liquid, previousLiquid * 1.02) << t;
        EXPECT_GT(vapour, previousVapour) << t;
        EXPECT_LT(vapour, previousVapour * 1.02) << t;
        previousLiquid = liquid;
        previousVapour = vapour;
    }
}

// Below 0.0151 °C the density step of the saturated vapour falls below the lowest pressure
// of the formulation: no value.
TEST(SaturatedConductivity, VapourHasNoValueAtTheTriplePoint) {
    EXPECT_TRUE(std::isnan(satVapourConductivity(0.01)));
    EXPECT_TRUE(std::isnan(satVapourConductivity(0.0151)));
    EXPECT_NEAR(satVapourConductivity(0.0152), 0.01707, 1e-5);
}

// A steam state approaching saturation from below tends to the saturated-vapour
// conductivity, a liquid state from above to the saturated-liquid one: the density step
// stays on the state's own side of the saturation line.
TEST(ConductivityTP, ContinuousTowardsSaturation) {
    for (const double t : {20.0, 100.0, 200.0, 300.0, 340.0, 350.0, 360.0, 370.0, 372.0, 374.0}) {
        const double ps = satPressure(t);
        const double vapour = satVapourConductivity(t);
        const double liquid = satLiquidConductivity(t);
        EXPECT_NEAR(conductivityTP(t, ps * (1.0 - 1e-9)), vapour, 1e-5 * vapour) << t;
        // The saturated liquid of 340-371.35 °C comes from an iteration to 1e-4.
        EXPECT_NEAR(conductivityTP(t, ps * (1.0 + 1e-9)), liquid, 1e-4 * liquid) << t;
    }
}

// Where the forward point of a difference lies beyond 800 °C or 100 MPa, the difference is
// taken backward; the value moves by less than 3e-9 (temperature) or 4e-5 (pressure) where
// the direction switches.
TEST(ConductivityTP, UpperBoundsStepBackward) {
    const double lastForward = 799.9000000000002; // t + 0.1 still within 800 °C
    for (const double p : {0.0006112, 10.0, 50.0, 100.0}) {
        const double forward = conductivityTP(lastForward, p);
        const double backward = conductivityTP(std::nextafter(lastForward, 1e3), p);
        EXPECT_NEAR(backward, forward, 3e-9 * forward) << p;
    }
    for (const double t : {0.01, 20.0, 200.0, 350.0, 374.0, 400.0, 550.0, 700.0, 800.0}) {
        const double below = conductivityTP(t, 99.8);
        const double at = conductivityTP(t, 100.0);
        EXPECT_TRUE(std::isfinite(at)) << t;
        EXPECT_NEAR(at, below, 2e-3 * below) << t;
    }
    // The density step of (400 °C, 99.8990312529 MPa) reaches 100 MPa.
    const double forward = conductivityTP(400.0, 99.89903125);
    const double backward = conductivityTP(400.0, 99.89903126);
    EXPECT_NEAR(backward, forward, 4e-5 * forward);
}

// The temperature step of states at 371.25 °C lands at 371.35 °C, the end of saturation
// zone 6: the conductivity runs on monotonically through it.
TEST(ConductivityTP, MonotonicAcross371_25) {
    for (const double p : {21.0, 21.5, 25.0}) {
        const double first = conductivityTP(371.24, p);
        const double last = conductivityTP(371.26, p);
        double previous = first;
        for (double t = 371.241; t <= 371.26; t += 0.001) {
            const double lambda = conductivityTP(t, p);
            EXPECT_TRUE(last > first ? lambda > previous : lambda < previous) << t << " " << p;
            previous = lambda;
        }
    }
}

} // namespace
} // namespace boilerfn
