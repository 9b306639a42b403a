#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "steam/inverse.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/temperature_solver.hpp"

namespace boilerfn {
namespace {

// The solvers stop at 0.001 in reduced temperature, 0.6473 K.
constexpr double kRoundTripKelvin = 0.7;

// Pressures over the admitted range, closer together where supercritical boilers work.
std::vector<double> gridPressures() {
    std::vector<double> ps;
    for (double lp = std::log(0.0006112); lp < std::log(100.0); lp += 0.1)
        ps.push_back(std::exp(lp));
    for (double p = 15.0; p <= 30.0; p += 0.2)
        ps.push_back(p);
    for (double p = 22.09; p <= 22.125; p += 0.0013) // around the end of the saturation line
        ps.push_back(p);
    ps.push_back(100.0);
    return ps;
}

// Round trip of (t, p) through t_ph and t_ps. States with a negative entropy (liquid at
// 0.01 °C, and below about 3 °C at high pressure) lie outside the (p, s) classification.
void expectRoundTrip(double t, double p) {
    const double h = enthalpyTP(t, p);
    const double s = entropyTP(t, p);
    EXPECT_NEAR(temperaturePH(p, h), t, kRoundTripKelvin) << t << " °C, " << p << " MPa";
    if (s >= 0.0) {
        EXPECT_NEAR(temperaturePS(p, s), t, kRoundTripKelvin) << t << " °C, " << p << " MPa";
    } else {
        EXPECT_TRUE(std::isnan(temperaturePS(p, s))) << t << " °C, " << p << " MPa";
    }
}

TEST(InverseTemperature, RoundTripsOverTheAdmittedDomain) {
    for (const double p : gridPressures())
        for (double t = 0.01; t <= 800.0; t += 1.9)
            expectRoundTrip(t, p);
}

TEST(InverseTemperature, RoundTripsNearTheSaturationLineAndTheCriticalPoint) {
    // Steam and liquid a hair's breadth from saturation.
    for (double t = 1.0; t < 374.0; t += 0.61) {
        expectRoundTrip(t, satPressure(t) - 1e-7);
        expectRoundTrip(t, satPressure(t) + 1e-7);
    }
    // The supercritical band, finely.
    for (double p = 20.0; p <= 25.0; p += 0.25)
        for (double t = 340.0; t <= 430.0; t += 0.13)
            expectRoundTrip(t, p);
}

// The property of a state at 800 °C or 0.01 °C, as the forward routine returns it and as it
// comes back through the user functions' kJ, inverts to that temperature at every pressure
// of a 2000-point logarithmic grid over the admitted range.
TEST(InverseTemperature, BoundsOfTheTemperatureRangeRoundTripOnAPressureGrid) {
    constexpr int kPoints = 2000;
    for (int i = 0; i < kPoints; ++i) {
        const double p =
            i == kPoints - 1 ? 100.0 : 0.0006112 * std::pow(100.0 / 0.0006112, i / (kPoints - 1.0));
        SCOPED_TRACE(testing::Message() << p << " MPa");
        for (const double viaKilojoule : {false, true}) {
            auto passed = [&](double q) { return viaKilojoule ? q * 0.001 * 1000.0 : q; };
            const double h = passed(enthalpyTP(800.0, p));
            const double s = passed(entropyTP(800.0, p));
            EXPECT_NEAR(temperaturePH(p, h), 800.0, 1e-9);
            EXPECT_NEAR(temperaturePS(p, s), 800.0, 1e-9);
            EXPECT_NEAR(entropyPH(p, h) / entropyTP(800.0, p), 1.0, 1e-12);
            EXPECT_NEAR(volumePH(p, h) / volumeTP(800.0, p), 1.0, 1e-12);
            EXPECT_NEAR(enthalpyPS(p, s) / enthalpyTP(800.0, p), 1.0, 1e-12);
            EXPECT_NEAR(volumePS(p, s) / volumeTP(800.0, p), 1.0, 1e-12);

            const double hLowest = passed(enthalpyTP(0.01, p));
            const double sLowest = passed(entropyTP(0.01, p));
            EXPECT_NEAR(temperaturePH(p, hLowest), 0.01, kRoundTripKelvin);
            EXPECT_NEAR(volumePH(p, hLowest) / volumeTP(0.01, p), 1.0, 1e-5);
            if (sLowest >= 0.0) {
                EXPECT_NEAR(temperaturePS(p, sLowest), 0.01, kRoundTripKelvin);
                EXPECT_NEAR(volumePS(p, sLowest) / volumeTP(0.01, p), 1.0, 1e-5);
            } else { // a negative entropy lies outside the (p, s) classification
                EXPECT_TRUE(std::isnan(temperaturePS(p, sLowest)));
                EXPECT_TRUE(std::isnan(volumePS(p, sLowest)));
            }
        }
        // Beyond the rounding of the forward routines the state lies above 800 °C.
        EXPECT_TRUE(std::isnan(temperaturePH(p, enthalpyTP(800.0, p) * (1.0 + 1e-14))));
        EXPECT_TRUE(std::isnan(temperaturePS(p, entropyTP(800.0, p) * (1.0 + 1e-14))));
    }
}

// A negative enthalpy or entropy has no state, however small: a denormal one would scale to
// -0 in reduced units.
TEST(InverseTemperature, NegativePropertyIsUndefinedDownToTheSmallestDenormal) {
    for (const double q : {-1e-322, -1.48e-323, -4.9e-324, -1e-300, -100.0}) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(std::isnan(temperaturePH(1.0, q)));
        EXPECT_TRUE(std::isnan(entropyPH(1.0, q)));
        EXPECT_TRUE(std::isnan(volumePH(1.0, q)));
        EXPECT_TRUE(std::isnan(temperaturePH(0.0151, q)));
        EXPECT_TRUE(std::isnan(temperaturePS(1.0, q)));
        EXPECT_TRUE(std::isnan(enthalpyPS(1.0, q)));
        EXPECT_TRUE(std::isnan(volumePS(1.0, q)));
    }
    // Zero of either sign is the liquid at the foot of the range.
    EXPECT_EQ(temperaturePH(1.0, -0.0), temperaturePH(1.0, 0.0));
    EXPECT_NEAR(temperaturePH(1.0, 0.0), -0.2328, 1e-4);
}

TEST(InverseTemperature, EndOfTheSaturationLine) {
    // From 22.1096 MPa thetaSat lies beyond the last saturation zone: the classification
    // takes its saturated values at the end of zone 5.
    EXPECT_NEAR(temperaturePH(22.112, 2000e3), 373.8229718, 1e-6);
    const double beta = reducedPressure(22.112);
    Context ctx(kUndefined, beta);
    const PhClass steam = classifyPH(ctx, 1e3);
    const double wet = 0.5 * (steam.liquid + steam.vapour);
    ASSERT_GT(steam.vapour, steam.liquid);
    EXPECT_EQ(regionPH(beta, wet), PhRegion::wet5);
    EXPECT_EQ(thetaPH(beta, wet), kThetaS5);
}

TEST(InverseProperties, LiquidAgreesWithTheTemperaturePressureFunctions) {
    for (double t = 1.0; t < 340.0; t += 13.0)
        for (const double p : {1.0, 10.0, 20.0, 50.0, 100.0}) {
            if (satPressure(t) >= p)
                continue;
            SCOPED_TRACE(testing::Message() << t << " °C, " << p << " MPa");
            const double cp = cpTP(t, p);
            EXPECT_NEAR(enthalpyPS(p, entropyTP(t, p)), enthalpyTP(t, p), kRoundTripKelvin * cp);
            EXPECT_NEAR(entropyPH(p, enthalpyTP(t, p)), entropyTP(t, p),
                        kRoundTripKelvin * cp / (t + 273.15));
            EXPECT_NEAR(volumePH(p, enthalpyTP(t, p)) / volumeTP(t, p), 1.0, 1e-3);
        }
}

TEST(InverseProperties, WetVolumeIsLinearInEnthalpyAndEntropy) {
    for (const double p : {1.0, 15.0, 21.8}) {
        SCOPED_TRACE(p);
        const double ts = satTemperature(p);
        const double h1 = satLiquidEnthalpy(ts) + 50e3;
        const double h2 = satVapourEnthalpy(ts) - 50e3;
        EXPECT_NEAR(volumePH(p, 0.5 * (h1 + h2)), 0.5 * (volumePH(p, h1) + volumePH(p, h2)), 1e-12);
        const double s1 = satLiquidEntropy(ts) + 100.0;
        const double s2 = satVapourEntropy(ts) - 100.0;
        EXPECT_NEAR(volumePS(p, 0.5 * (s1 + s2)), 0.5 * (volumePS(p, s1) + volumePS(p, s2)), 1e-12);
        EXPECT_EQ(temperaturePH(p, h1), temperaturePH(p, h2));
    }
}

TEST(InverseProperties, DrynessIsNotClampedAndUndefinedWithoutSaturation) {
    EXPECT_LT(drynessPH(10.0, 1000e3), 0.0);
    EXPECT_GT(drynessPS(10.0, 7000.0), 1.0);
    const double ts = satTemperature(5.0);
    EXPECT_NEAR(drynessPH(5.0, satLiquidEnthalpy(ts)), 0.0, 1e-15);
    EXPECT_NEAR(drynessPS(5.0, satVapourEntropy(ts)), 1.0, 1e-15);
    EXPECT_TRUE(std::isfinite(drynessPH(22.10, 2000e3)));
    // No saturation state (no saturation zone, or no vapour root) below 22.12 MPa...
    for (const double p : {22.1097, 22.115, 22.1199}) {
        EXPECT_TRUE(std::isnan(drynessPH(p, 2000e3))) << p;
        EXPECT_TRUE(std::isnan(drynessPS(p, 4300.0))) << p;
    }
    // ...and the marker from 22.12 MPa.
    EXPECT_EQ(drynessPH(22.12, 2000e3), -999.0);
    EXPECT_EQ(drynessPS(100.0, 4300.0), -999.0);
}

TEST(InverseProperties, TemperatureVolumeRoundTrips) {
    for (double t = 1.0; t <= 800.0; t += 17.0)
        for (const double p : {0.001, 0.1, 1.0, 10.0, 22.0, 25.0, 60.0}) {
            if (t < 374.0 && std::fabs(satPressure(t) / p - 1.0) < 1e-3)
                continue;
            SCOPED_TRACE(testing::Message() << t << " °C, " << p << " MPa");
            const double v = volumeTP(t, p);
            EXPECT_NEAR(pressureTV(t, v) / p, 1.0, 1e-4);
            EXPECT_NEAR(enthalpyTV(t, v) / enthalpyTP(t, p), 1.0, 1e-4);
            EXPECT_NEAR(entropyTV(t, v) / entropyTP(t, p), 1.0, 1e-4);
        }
    // Wet: the saturation pressure of t, exactly.
    EXPECT_EQ(pressureTV(250.0, 0.01), satPressure(250.0));
}

} // namespace
} // namespace boilerfn
