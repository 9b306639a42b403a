#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "steam/region_bounds.hpp"
#include "steam/region_equations.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "tests/reference/steam.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

void expectTenDigits(double actual, double expected, const reference::StateTP& c,
                     const char* what) {
    EXPECT_NEAR(actual, expected, tolerance::kTenDigits * expected)
        << what << "(" << c.t << ", " << c.p << ")";
}

TEST(SinglePhase, PropertiesOfReferenceStates) {
    for (const reference::StateTP& c : reference::kStatesTP) {
        expectTenDigits(enthalpyTP(c.t, c.p) * 0.001, c.h, c, "enthalpyTP");
        expectTenDigits(volumeTP(c.t, c.p), c.v, c, "volumeTP");
        expectTenDigits(entropyTP(c.t, c.p) * 0.001, c.s, c, "entropyTP");
        expectTenDigits(cpTP(c.t, c.p) * 0.001, c.cp, c, "cpTP");
    }
}

TEST(SinglePhase, OutsideTheFormulationIsUndefined) {
    EXPECT_TRUE(std::isnan(enthalpyTP(800.01, 1.0)));
    EXPECT_TRUE(std::isnan(volumeTP(100.0, 100.01)));
    EXPECT_TRUE(std::isnan(entropyTP(-1.0, 1.0)));
    EXPECT_TRUE(std::isnan(cpTP(100.0, 0.0006)));
}

double forward(double t, double p) {
    return (enthalpyTP(t + 0.01, p) - enthalpyTP(t, p)) / 0.01;
}
double backward(double t, double p) {
    return (enthalpyTP(t, p) - enthalpyTP(t - 0.01, p)) / 0.01;
}
// Pressure of steamEq on the reference isochore at t, MPa: the bound of code 32 above 371.35 °C.
double isochorePressure(double t) {
    return steamEq(reducedTemperature(t), kChiIso, kModePressure) * kCriticalPressure /
           kPascalPerMegapascal;
}

TpRegion region(double t, double p) {
    return regionTP(reducedTemperature(t), reducedPressure(p));
}

TEST(CpTP, ForwardDifferenceInsideARegion) {
    EXPECT_EQ(cpTP(100.0, 1.0), forward(100.0, 1.0));
    EXPECT_EQ(cpTP(540.0, 13.5), forward(540.0, 13.5));
}

// The step never straddles a change of the region code, also between variants of a region.
TEST(CpTP, BackwardDifferenceWhereTheForwardPointChangesCode) {
    struct Case {
        double t;
        double p;
        TpRegion from;
        TpRegion to;
    };
    const Case cases[] = {
        {  800.0,                       1.0,    TpRegion::hot4,TpRegion::none                                                               }, // above the formulation
        {  100.0,      satPressure(100.005), TpRegion::liquid1,
         TpRegion::steam22                                                       }, // liquid just below saturation
        {  373.0,      satPressure(373.005), TpRegion::steam21, TpRegion::steam22},
        {  371.3,      satPressure(371.305), TpRegion::dense31, TpRegion::steam22},
        {371.345,       satPressure(371.35), TpRegion::dense32, TpRegion::steam22},
        {  340.0,                      20.0, TpRegion::liquid1, TpRegion::dense31},
        {  400.0, isochorePressure(400.005), TpRegion::dense32, TpRegion::steam23},
    };
    for (const Case c : cases) {
        ASSERT_EQ(region(c.t, c.p), c.from) << c.t << ", " << c.p;
        ASSERT_EQ(region(c.t + 0.01, c.p), c.to) << c.t << ", " << c.p;
        EXPECT_EQ(cpTP(c.t, c.p), backward(c.t, c.p)) << c.t << ", " << c.p;
    }
}

// Just above 0.01 °C, with the forward point already steam, the point 0.01 K below lies under
// the formulation: its enthalpy comes from the liquid equation there.
TEST(CpTP, LiquidAtTheTriplePointCorner) {
    for (const double t : {0.01, 0.015}) {
        const double p = satPressure(t + 0.005);
        ASSERT_EQ(region(t, p), TpRegion::liquid1);
        ASSERT_EQ(region(t + 0.01, p), TpRegion::steam22);
        ASSERT_EQ(region(t - 0.01, p), TpRegion::none);
        const double below =
            liquidEq(reducedTemperature(t - 0.01), reducedPressure(p), kModeEnthalpy) *
            kEnthalpyScale;
        EXPECT_EQ(cpTP(t, p), (enthalpyTP(t, p) - below) / 0.01) << t;
        EXPECT_NEAR(cpTP(t, p), cpTP(t, 0.1), 10.0) << t; // J/(kg·K), as the liquid at 0.1 MPa
    }
}

// Isobars swept across the bands where the iteration's start points leave the root
// unbracketed (or do not exist): every state has a value, the volume falls with pressure
// and the enthalpy has no jump beyond `jumpRatio` times the median step (0: not checked,
// near the critical point where the isotherm are flat).
struct Band {
    const char* what;
    double t;
    double p0;
    double p1;
    double jumpRatio;
};

const Band kBands[] = {
    {      "code 21 above 22.1096 MPa",   374.0,  22.105, 22.1146, 3.0},
    {           "code 21 at 373.5 °C",   373.5,    22.1, 22.1146, 3.0},
    {"code 32 root above the isochore", 371.345, 21.3945, 21.3965, 3.0},
    {          "code 32 at 371.35 °C",  371.35, 21.3953, 21.3965, 3.0},
    {            "code 4 above 80 MPa",   600.0,    95.0,   100.0, 3.0},
    {              "code 4 at 551 °C",   551.0,    79.0,   100.0, 3.0},
    {              "code 4 at 615 °C",   615.0,    98.0,   100.0, 3.0},
    {"code 23 near the critical point",   374.5,  22.115,   22.45, 0.0},
    {             "code 23 at 375 °C",   375.0,    22.2,   22.45, 0.0},
    {          "code 31 above 340 °C",   340.5,    20.0,   21.39, 3.0},
    {             "code 31 at 345 °C",   345.0,    20.0,   21.39, 3.0},
    {     "code 32 just above 340 °C",  340.01,    85.0,   100.0, 3.0},
};

// The first fault of an isobar sweep across a band, or "" when it has none.
std::string firstFault(const Band& b) {
    constexpr int steps = 200;
    double previousV = 0.0;
    double previousH = 0.0;
    double hSteps[steps];
    for (int i = 0; i <= steps; ++i) {
        const double p = b.p0 + (b.p1 - b.p0) * i / steps;
        const double v = volumeTP(b.t, p);
        const double h = enthalpyTP(b.t, p);
        const std::string at = " at " + std::to_string(p) + " MPa";
        if (!std::isfinite(v) || !std::isfinite(h))
            return "no value" + at;
        if (!(cpTP(b.t, p) > 0.0))
            return "cp not positive" + at;
        if (i > 0 && !(v < previousV))
            return "volume not falling" + at;
        if (i > 0)
            hSteps[i - 1] = std::fabs(h - previousH);
        previousV = v;
        previousH = h;
    }
    if (b.jumpRatio == 0.0)
        return "";
    std::sort(hSteps, hSteps + steps);
    if (hSteps[steps - 1] > b.jumpRatio * hSteps[steps / 2])
        return "enthalpy jumps by " + std::to_string(hSteps[steps - 1]) + " J/kg";
    return "";
}

TEST(ChiTP, PhysicalRootAcrossBandsOfUnbracketedStarts) {
    for (const Band& b : kBands)
        EXPECT_EQ(firstFault(b), "") << b.what << ", " << b.t << " °C";
}

} // namespace
} // namespace boilerfn
