#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "numeric/numeric.hpp"
#include "steam/inverse_classification.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double celsius(double theta) {
    return theta * 647.3 - 273.15;
}

// Reduced property (mode 2 or 3) of the state (t, p) by the equation of its regionTP code.
double propertyTP(double t, double p, int mode) {
    const double theta = reducedTemperature(t);
    const double beta = reducedPressure(p);
    switch (regionTP(theta, beta)) {
    case kRegion1:
        return liquidEq(theta, beta, mode);
    case kRegion21:
    case kRegion22:
    case kRegion23:
        return steamEq(theta, chiTP(theta, beta), mode);
    case kRegion31:
    case kRegion32:
        return denseEq(theta, chiTP(theta, beta), mode);
    case kRegion4:
        return hotSteamEq(theta, chiTP(theta, beta), mode);
    default:
        return kUndefined;
    }
}

struct ClassificationCase {
    double t, p;
    std::int32_t code; // regionPH and regionPS agree on every case
    double tFromEnthalpy, tFromEntropy;
};

TEST(InverseClassification, CodesAndTemperaturesOfSingleStates) {
    const ClassificationCase cases[] = {
        {100,     1, kPhLiquid11,  99.99964,  99.98388},
        {200,    16, kPhLiquid12, 199.99895, 199.99840},
        {345,    20,  kPhDense31, 344.97899, 344.98224},
        {360,  21.9,  kPhDense32, 360.01252, 360.01120},
        {300,     1,  kPhSteam22, 299.99964, 299.98906},
        {400, 22.05,  kPhSteam22, 400.00338, 400.00498},
        {400,    25,  kPhSteam23, 399.99637, 399.99436},
        {600,    10,      kPhHot, 599.99974, 599.99547},
        { 20,   100, kPhLiquid12,  20.00011,  19.99124},
        {700,    50,      kPhHot, 699.98738, 700.00005},
        {373,    22,  kPhDense32,    372.64,    372.64},
    };
    for (const ClassificationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " °C, " << c.p << " MPa");
        const double beta = reducedPressure(c.p);
        const double eta = propertyTP(c.t, c.p, kModeEnthalpy);
        const double sigma = propertyTP(c.t, c.p, kModeEntropy);
        const double tolerance = c.t == 373 ? 0.005 : 5e-6;
        EXPECT_EQ(regionPH(beta, eta), c.code);
        EXPECT_EQ(regionPS(beta, sigma), c.code);
        EXPECT_NEAR(celsius(thetaPH(beta, eta)), c.tFromEnthalpy, tolerance);
        EXPECT_EQ(lastSatState.regionPH, c.code);
        EXPECT_NEAR(celsius(thetaPS(beta, sigma)), c.tFromEntropy, tolerance);
        EXPECT_EQ(lastSatState.regionPS, c.code);
    }
}

TEST(InverseClassification, WetStatesLieAtTheSaturationTemperature) {
    const struct {
        double p;
        std::int32_t code;
    } cases[] = {
        {   1, kPhWet7},
        {  15, kPhWet6},
        {21.8, kPhWet5}
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        const double beta = reducedPressure(c.p);
        regionPH(beta, 0.0);
        regionPH(beta, 1e3); // past the saturated vapour: fills etaVap
        const double eta = 0.5 * (lastSatState.etaLiq + lastSatState.etaVap);
        EXPECT_EQ(regionPH(beta, eta), c.code);
        EXPECT_EQ(thetaPH(beta, eta), thetaSat(beta));
        regionPS(beta, 1e3);
        const double sigma = 0.5 * (lastSatState.sigmaLiq + lastSatState.sigmaVap);
        EXPECT_EQ(regionPS(beta, sigma), c.code);
        EXPECT_EQ(thetaPS(beta, sigma), thetaSat(beta));
        EXPECT_EQ(lastSatState.regionPS, c.code);
    }
}

TEST(InverseClassification, BoundsOfTheClassification) {
    const double beta = reducedPressure(1.0);
    regionPH(beta, 1e3);
    EXPECT_EQ(regionPH(beta, lastSatState.etaHotBound), kPhSteam22); // bounds admit equality
    EXPECT_EQ(regionPH(beta, std::nextafter(lastSatState.etaHotBound, 1e9)), kPhHot);
    regionPH(beta, 0.0);
    EXPECT_EQ(regionPH(beta, lastSatState.etaLiq), kPhLiquid11);
    // Outside the formulation, NaN and infinities included: no region and no temperature.
    const double outside[][2] = {
        {            beta,     -1e-12},
        {            beta, kUndefined},
        {            beta,       kInf},
        {            beta,      -kInf},
        {  kBetaT * 0.999,        1.0},
        {kBetaMax * 1.001,        1.0},
        {      kUndefined,        1.0},
    };
    for (const auto& s : outside) {
        SCOPED_TRACE(testing::Message() << s[0] << ", " << s[1]);
        EXPECT_EQ(regionPH(s[0], s[1]), kPhNone);
        EXPECT_EQ(regionPS(s[0], s[1]), kPhNone);
        EXPECT_TRUE(std::isnan(thetaPH(s[0], s[1])));
        EXPECT_EQ(lastSatState.regionPH, kPhNone);
        EXPECT_TRUE(std::isnan(thetaPS(s[0], s[1])));
    }
}

TEST(InverseClassification, NoSaturatedLiquidWhereItsVolumeIsNotFinite) {
    // At 22.0464 MPa the saturated-liquid volume at thetaSat(beta) comes out -inf; the steam
    // equation there still gives a finite enthalpy, which would classify superheated steam as
    // liquid-like (code 21) and solve it below 374 °C.
    const double beta = reducedPressure(22.0464);
    for (const double t : {400.0, 540.0}) {
        const double eta = propertyTP(t, 22.0464, kModeEnthalpy);
        EXPECT_EQ(regionPH(beta, eta), kPhSteam22) << t;
        EXPECT_TRUE(std::isnan(lastSatState.etaLiq));
        EXPECT_NEAR(celsius(thetaPH(beta, eta)), t, 0.7);
    }
}

// Filled with a byte pattern, to see which fields a classification writes.
SaturationState markedState() {
    SaturationState s;
    std::memset(&s, 0x5a, sizeof s);
    return s;
}

TEST(InverseClassification, WritesOnlyTheFieldsOnItsPath) {
    const SaturationState marked = markedState();
    auto untouched = [&](double SaturationState::*field) {
        return std::memcmp(&(lastSatState.*field), &(marked.*field), sizeof(double)) == 0;
    };
    // A liquid at 1 MPa: saturation temperature, liquid volume and enthalpy only.
    lastSatState = marked;
    ASSERT_EQ(regionPH(reducedPressure(1.0), 1.0), kPhLiquid11);
    EXPECT_FALSE(untouched(&SaturationState::satTheta));
    EXPECT_FALSE(untouched(&SaturationState::chiLiq));
    EXPECT_FALSE(untouched(&SaturationState::etaLiq));
    for (auto field : {&SaturationState::chiVap, &SaturationState::etaVap,
                       &SaturationState::sigmaLiq, &SaturationState::etaHotBound,
                       &SaturationState::etaLiqBound, &SaturationState::thetaIsochore})
        EXPECT_TRUE(untouched(field));
    EXPECT_EQ(lastSatState.regionPH, marked.regionPH); // only thetaPH records the code
    // Supercritical fluid at 30 MPa: the entropy bounds and the isochore, no saturation.
    lastSatState = marked;
    ASSERT_EQ(regionPS(reducedPressure(30.0), 50.0), kPhSteam23);
    EXPECT_FALSE(untouched(&SaturationState::sigmaLiqBound));
    EXPECT_FALSE(untouched(&SaturationState::thetaIsochore));
    EXPECT_FALSE(untouched(&SaturationState::sigmaIsochore));
    EXPECT_FALSE(untouched(&SaturationState::sigmaHotBound));
    for (auto field :
         {&SaturationState::satTheta, &SaturationState::chiLiq, &SaturationState::chiVap,
          &SaturationState::sigmaLiq, &SaturationState::etaLiqBound, &SaturationState::etaIsochore,
          &SaturationState::etaHotBound})
        EXPECT_TRUE(untouched(field));
    // (t, v): the liquid volume only, for a liquid.
    lastSatState = marked;
    ASSERT_EQ(regionTV(reducedTemperature(100.0), 0.3), kTvLiquid);
    EXPECT_FALSE(untouched(&SaturationState::chiLiq));
    EXPECT_TRUE(untouched(&SaturationState::chiVap));
    EXPECT_TRUE(untouched(&SaturationState::satTheta));
}

TEST(InverseClassification, DenseThetaOnTheReferenceIsochore) {
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(21.5)), 0.9961378782, 1e-10);
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(22.0)), 0.9983268312, 1e-10);
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(25.0)), 1.010919989, 1e-9);
}

TEST(TemperatureVolume, CodesAndPressures) {
    const struct {
        double t, chi;
        std::int32_t code;
        double beta; // 0: not listed
    } cases[] = {
        {100, 0.3290965183, kTvLiquid,  0.04520794696},
        {100,          100,   kTvWet7, 0.004580674577},
        {300,   81.3753854,  kTvSteam,   0.0452079566},
        {360, 0.5750920366,  kTvDense,   0.9041591322},
        {360,          1.0,   kTvWet6,              0},
        {373,         0.72,  kTvDense,   0.9959889243},
        {373,          0.8,   kTvWet5,   0.9864960235},
        {400,  1.895670472,  kTvSteam,    1.130198915},
        {600,   12.0924081,    kTvHot,   0.4520795665},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " °C, chi " << c.chi);
        const double theta = reducedTemperature(c.t);
        EXPECT_EQ(regionTV(theta, c.chi), c.code);
        if (c.beta != 0) {
            EXPECT_NEAR(betaTV(theta, c.chi), c.beta, 1e-9 * c.beta);
        }
    }
    // Wet states give exactly the saturation pressure.
    EXPECT_EQ(betaTV(reducedTemperature(360.0), 1.0), betaSat(reducedTemperature(360.0)));
    // The lowest temperature as callers compute it is admitted; volumes that are not positive
    // and finite, and temperatures outside 0.01-800 °C, have no region.
    EXPECT_EQ(regionTV(reducedTemperature(0.01), 0.3), kTvLiquid);
    for (const double chi : {0.0, -1.0, kUndefined, kInf})
        EXPECT_EQ(regionTV(reducedTemperature(100.0), chi), kTvNone) << chi;
    EXPECT_EQ(regionTV(reducedTemperature(800.01), 10.0), kTvNone);
    EXPECT_TRUE(std::isnan(betaTV(reducedTemperature(100.0), -1.0)));
}

} // namespace
} // namespace boilerfn
