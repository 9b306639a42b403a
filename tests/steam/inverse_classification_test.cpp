#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/state.hpp"
#include "steam/temperature_solver.hpp"
#include "steam/tv_classification.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double celsius(double theta) {
    return theta * 647.3 - 273.15;
}

// Reduced property of the state (t, p).
double propertyTP(double t, double p, Property property) {
    Context ctx(reducedTemperature(t), reducedPressure(p));
    return pointProperty(ctx, solveTP(ctx, t, p).point, property);
}

PhClass classifyPH(double beta, double eta) {
    Context ctx(kUndefined, beta);
    return classifyPH(ctx, eta);
}

PhClass classifyPS(double beta, double sigma) {
    Context ctx(kUndefined, beta);
    return classifyPS(ctx, sigma);
}

struct ClassificationCase {
    double t, p;
    PhRegion code; // regionPH and regionPS agree on every case
    // These are the temperatures the solvers stop at, not t itself: they end within a step of
    // 0.001 in reduced temperature, about 0.65 K. The row for 360 °C and 21.9 MPa therefore
    // expects 360.01252 from the enthalpy and 360.01120 from the entropy. A change to the starting
    // value or the stopping rule moves them even if the solver stays correct.
    double tFromEnthalpy, tFromEntropy;
};

TEST(InverseClassification, CodesAndTemperaturesOfSingleStates) {
    const ClassificationCase cases[] = {
        {100,     1, PhRegion::liquid11,  99.99964,  99.98388},
        {200,    16, PhRegion::liquid12, 199.99895, 199.99840},
        {345,    20,  PhRegion::dense31, 344.97899, 344.98224},
        {360,  21.9,  PhRegion::dense32, 360.01252, 360.01120},
        {300,     1,  PhRegion::steam22, 299.99964, 299.98906},
        {400, 22.05,  PhRegion::steam22, 400.00338, 400.00498},
        {400,    25,  PhRegion::steam23, 399.99637, 399.99436},
        {600,    10,     PhRegion::hot4, 599.99974, 599.99547},
        { 20,   100, PhRegion::liquid12,  20.00011,  19.99124},
        {700,    50,     PhRegion::hot4, 699.98738, 700.00005},
        {373,    22,  PhRegion::dense32,    372.64,    372.64},
    };
    for (const ClassificationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " °C, " << c.p << " MPa");
        const double beta = reducedPressure(c.p);
        const double eta = propertyTP(c.t, c.p, Property::enthalpy);
        const double sigma = propertyTP(c.t, c.p, Property::entropy);
        const double tolerance = c.t == 373 ? 0.005 : 5e-6;
        EXPECT_EQ(regionPH(beta, eta), c.code);
        EXPECT_EQ(regionPS(beta, sigma), c.code);
        EXPECT_NEAR(celsius(thetaPH(beta, eta)), c.tFromEnthalpy, tolerance);
        EXPECT_NEAR(celsius(thetaPS(beta, sigma)), c.tFromEntropy, tolerance);
    }
}

TEST(InverseClassification, WetStatesLieAtTheSaturationTemperature) {
    const struct {
        double p;
        PhRegion code;
    } cases[] = {
        {   1, PhRegion::wet7},
        {  15, PhRegion::wet6},
        {21.8, PhRegion::wet5}
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        const double beta = reducedPressure(c.p);
        const PhClass steam = classifyPH(beta, 1e3); // past the saturated vapour
        const double eta = 0.5 * (steam.liquid + steam.vapour);
        EXPECT_EQ(regionPH(beta, eta), c.code);
        EXPECT_EQ(thetaPH(beta, eta), thetaSat(beta));
        const PhClass steamS = classifyPS(beta, 1e3);
        const double sigma = 0.5 * (steamS.liquid + steamS.vapour);
        EXPECT_EQ(regionPS(beta, sigma), c.code);
        EXPECT_EQ(thetaPS(beta, sigma), thetaSat(beta));
    }
}

TEST(InverseClassification, BoundsOfTheClassification) {
    const double beta = reducedPressure(1.0);
    const double hotBound = classifyPH(beta, 1e3).hotBound;
    EXPECT_EQ(regionPH(beta, hotBound), PhRegion::steam22); // bounds admit equality
    EXPECT_EQ(regionPH(beta, std::nextafter(hotBound, 1e9)), PhRegion::hot4);
    EXPECT_EQ(regionPH(beta, classifyPH(beta, 0.0).liquid), PhRegion::liquid11);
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
        EXPECT_EQ(regionPH(s[0], s[1]), PhRegion::none);
        EXPECT_EQ(regionPS(s[0], s[1]), PhRegion::none);
        EXPECT_TRUE(std::isnan(thetaPH(s[0], s[1])));
        EXPECT_TRUE(std::isnan(thetaPS(s[0], s[1])));
    }
}

TEST(InverseClassification, NoSaturatedLiquidWhereItsVolumeIsNotFinite) {
    // At 22.0464 MPa the saturated-liquid volume at thetaSat(beta) comes out -inf; the steam
    // equation there still gives a finite enthalpy, which would classify superheated steam as
    // liquid-like (region 21) and solve it below 374 °C.
    const double beta = reducedPressure(22.0464);
    for (const double t : {400.0, 540.0}) {
        const double eta = propertyTP(t, 22.0464, Property::enthalpy);
        const PhClass c = classifyPH(beta, eta);
        EXPECT_EQ(c.region, PhRegion::steam22) << t;
        EXPECT_TRUE(std::isnan(c.liquid));
        EXPECT_NEAR(celsius(thetaPH(beta, eta)), t, 0.7);
    }
}

// The class holds the bounds that the classification compared the property with, each the
// bound between two regions, and NaN for the values its way did not pass (so that no caller
// can read a stale one).
TEST(InverseClassification, ClassHoldsTheBoundsItComparedWith) {
    // A liquid at 1 MPa: below the saturated liquid at the saturation temperature of 1 MPa.
    const double low = reducedPressure(1.0);
    const PhClass liquid = classifyPH(low, 1.0);
    ASSERT_EQ(liquid.region, PhRegion::liquid11);
    EXPECT_EQ(liquid.property, Property::enthalpy);
    EXPECT_EQ(liquid.satTheta * kCriticalTemperature - kCelsiusOffset, satTemperature(1.0));
    EXPECT_EQ(regionPH(low, liquid.liquid), PhRegion::liquid11); // bounds admit equality
    EXPECT_EQ(regionPH(low, std::nextafter(liquid.liquid, kInf)), PhRegion::wet7);
    EXPECT_NEAR(liquid.chiLiquid * kCriticalVolume, satLiquidVolume(satTemperature(1.0)), 1e-10);
    for (const double unused : {liquid.chiVapour, liquid.vapour, liquid.hotBound,
                                liquid.liquidBound, liquid.thetaIsochore, liquid.isochore})
        EXPECT_TRUE(std::isnan(unused));
    // Supercritical fluid at 30 MPa: the entropy of the liquid at 340 °C, of the reference
    // isochore and of 550 °C bound regions 12, 32 and 23; no saturation.
    const double beta = reducedPressure(30.0);
    const PhClass fluid = classifyPS(beta, 50.0);
    ASSERT_EQ(fluid.region, PhRegion::steam23);
    EXPECT_EQ(fluid.property, Property::entropy);
    const struct {
        double bound;
        PhRegion below;
        PhRegion above;
    } bounds[] = {
        {fluid.liquidBound, PhRegion::liquid12, PhRegion::dense32},
        {   fluid.isochore,  PhRegion::dense32, PhRegion::steam23},
        {   fluid.hotBound,  PhRegion::steam23,    PhRegion::hot4},
    };
    for (const auto& b : bounds) {
        EXPECT_EQ(regionPS(beta, b.bound), b.below) << b.bound;
        EXPECT_EQ(regionPS(beta, std::nextafter(b.bound, kInf)), b.above) << b.bound;
    }
    EXPECT_EQ(fluid.liquidBound * kEntropyScale, entropyTP(340.0, 30.0));
    // The isochore's temperature, found to 0.001 in theta, is that of 0.43 g/cm³ at 30 MPa.
    EXPECT_NEAR(volumeTP(celsius(fluid.thetaIsochore), 30.0) / (kChiIso * kCriticalVolume), 1.0,
                0.02);
    for (const double unused :
         {fluid.satTheta, fluid.chiLiquid, fluid.chiVapour, fluid.liquid, fluid.vapour})
        EXPECT_TRUE(std::isnan(unused));
    // Nothing of an earlier classification survives into a later one.
    ASSERT_TRUE(std::isfinite(classifyPH(low, 1e3).chiVapour));
    EXPECT_TRUE(std::isnan(classifyPH(low, 1.0).chiVapour));
    // (t, v): a liquid is compared with the saturated liquid of its temperature alone.
    Context ctx(reducedTemperature(100.0), kUndefined);
    const TvClass tv = classifyTV(ctx, 0.3);
    ASSERT_EQ(tv.region, TvRegion::liquid);
    EXPECT_EQ(tv.chiLiquid * kCriticalVolume, satLiquidVolume(100.0));
    EXPECT_TRUE(std::isnan(tv.chiVapour));
}

TEST(InverseClassification, DenseThetaOnTheReferenceIsochore) {
    // The three pressures lie on both sides of the critical one, so theta passes from below 1 to
    // above it. The last value has one decimal fewer, hence its wider tolerance.
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(21.5)), 0.9961378782, 1e-10);
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(22.0)), 0.9983268312, 1e-10);
    EXPECT_NEAR(denseTheta(kChiIso, reducedPressure(25.0)), 1.010919989, 1e-9);
}

TEST(TemperatureVolume, CodesAndPressures) {
    const struct {
        double t, chi;
        TvRegion code;
        // Multiplied by 22.12 MPa this gives the pressure: 0.0452079566 is 1 MPa, and the wet
        // state at 100 °C gives 0.1013245 MPa, its saturation pressure.
        double beta; // 0: not listed
    } cases[] = {
        {100, 0.3290965183, TvRegion::liquid,  0.04520794696},
        {100,          100,   TvRegion::wet7, 0.004580674577},
        {300,   81.3753854,  TvRegion::steam,   0.0452079566},
        {360, 0.5750920366,  TvRegion::dense,   0.9041591322},
        {360,          1.0,   TvRegion::wet6,              0},
        {373,         0.72,  TvRegion::dense,   0.9959889243},
        {373,          0.8,   TvRegion::wet5,   0.9864960235},
        {400,  1.895670472,  TvRegion::steam,    1.130198915},
        {600,   12.0924081,    TvRegion::hot,   0.4520795665},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " °C, chi " << c.chi);
        const double theta = reducedTemperature(c.t);
        EXPECT_EQ(regionTV(theta, c.chi), c.code);
        // A zero would also make the tolerance below zero, so such a row checks the code only; the
        // pressure of the 360 °C wet state is compared with betaSat after the loop.
        if (c.beta != 0) {
            EXPECT_NEAR(betaTV(theta, c.chi), c.beta, tolerance::kTenDigits * c.beta);
        }
    }
    // Wet states give exactly the saturation pressure.
    EXPECT_EQ(betaTV(reducedTemperature(360.0), 1.0), betaSat(reducedTemperature(360.0)));
    // The lowest temperature as callers compute it is admitted; volumes that are not positive
    // and finite, and temperatures outside 0.01-800 °C, have no region.
    EXPECT_EQ(regionTV(reducedTemperature(0.01), 0.3), TvRegion::liquid);
    for (const double chi : {0.0, -1.0, kUndefined, kInf})
        EXPECT_EQ(regionTV(reducedTemperature(100.0), chi), TvRegion::none) << chi;
    EXPECT_EQ(regionTV(reducedTemperature(800.01), 10.0), TvRegion::none);
    EXPECT_TRUE(std::isnan(betaTV(reducedTemperature(100.0), -1.0)));
}

} // namespace
} // namespace boilerfn
