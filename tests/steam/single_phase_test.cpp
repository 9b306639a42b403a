#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/steam_equation.hpp"
#include "tests/expect.hpp"
#include "tests/reference/steam.hpp"

namespace boilerfn {
namespace {

TEST(SinglePhase, PropertiesOfReferenceStates) {
    for (const reference::StateTP& c : reference::kStatesTP) {
        SCOPED_TRACE(::testing::Message() << "(" << c.t << ", " << c.p << ")");
        EXPECT_TEN_DIGITS(enthalpyTP(c.t, c.p) * 0.001, c.h);
        EXPECT_TEN_DIGITS(volumeTP(c.t, c.p), c.v);
        EXPECT_TEN_DIGITS(entropyTP(c.t, c.p) * 0.001, c.s);
        EXPECT_TEN_DIGITS(cpTP(c.t, c.p) * 0.001, c.cp);
    }
}

TEST(SinglePhase, OutsideTheFormulationIsUndefined) {
    EXPECT_TRUE(std::isnan(enthalpyTP(800.01, 1.0)));
    EXPECT_TRUE(std::isnan(volumeTP(100.0, 100.01)));
    EXPECT_TRUE(std::isnan(entropyTP(-1.0, 1.0)));
    EXPECT_TRUE(std::isnan(cpTP(100.0, 0.0006)));
}

// Pressure of steamEq on the reference isochore at t, MPa: the bound of code 32 above 371.35 °C.
double isochorePressure(double t) {
    return steamEq(reducedTemperature(t), kChiIso, Property::pressure) * kCriticalPressure /
           kPascalPerMegapascal;
}

TpRegion region(double t, double p) {
    return regionTP(reducedTemperature(t), reducedPressure(p));
}

// cpTP is a difference of enthalpyTP over 0.01 K that stays in the region of the state: one
// taken across a change of the region code would take the latent heat, or the jump between two
// equations, and be off by orders of magnitude. So the heat capacity at each state agrees,
// within the factor of two that near the critical point 0.05 K makes, with the one 0.05 K
// further inside its region, or where that lies below the formulation with the liquid's at
// 0.1 MPa. The cases: inside a region, where the point 0.01 K higher changes
// the code (also between variants of a region, and above the formulation), and just above
// 0.01 °C, where the point 0.01 K lower lies below the formulation.
TEST(CpTP, StaysInsideTheRegionOfTheState) {
    struct Case {
        double t;
        double p;
        TpRegion at;      // of the state
        TpRegion forward; // of the point 0.01 K higher
        double tInside;   // of the state the heat capacity is compared with
        double pInside;
    };
    const Case cases[] = {
        {  100.0,                       1.0, TpRegion::liquid1, TpRegion::liquid1,  99.95,1.0                                                                                          },
        {  540.0,                      13.5, TpRegion::steam22, TpRegion::steam22, 539.95, 13.5},
        {  800.0,                       1.0,    TpRegion::hot4,    TpRegion::none, 799.95,  1.0},
        {  100.0,      satPressure(100.005), TpRegion::liquid1, TpRegion::steam22,  99.95,
         satPressure(100.005)                                                                  },
        {  373.0,      satPressure(373.005), TpRegion::steam21, TpRegion::steam22, 372.95,
         satPressure(373.005)                                                                  },
        {  371.3,      satPressure(371.305), TpRegion::dense31, TpRegion::steam22, 371.25,
         satPressure(371.305)                                                                  },
        {371.345,       satPressure(371.35), TpRegion::dense32, TpRegion::steam22,  371.3,
         satPressure(371.35)                                                                   },
        {  340.0,                      20.0, TpRegion::liquid1, TpRegion::dense31, 339.95, 20.0},
        {  400.0, isochorePressure(400.005), TpRegion::dense32, TpRegion::steam23, 399.95,
         isochorePressure(400.005)                                                             },
        {   0.01,        satPressure(0.015), TpRegion::liquid1, TpRegion::steam22,   0.01,  0.1},
        {  0.015,         satPressure(0.02), TpRegion::liquid1, TpRegion::steam22,  0.015,  0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t << " °C, " << c.p << " MPa");
        ASSERT_EQ(region(c.t, c.p), c.at);
        ASSERT_EQ(region(c.t + 0.01, c.p), c.forward);
        const double ratio = cpTP(c.t, c.p) / cpTP(c.tInside, c.pInside);
        EXPECT_GT(ratio, 0.5);
        EXPECT_LT(ratio, 2.0);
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
