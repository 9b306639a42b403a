// The states of steam_state.hpp against the single-property routines of steam.hpp: every
// property of a state is, to the bit, what the routine of that property gives for the
// variables the state was given by. Through the public headers alone, so that it holds for
// whichever steam core an edition links.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "boilerfn/steam.hpp"

namespace boilerfn {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

::testing::AssertionResult sameBits(const char* actualText, const char* expectedText, double actual,
                                    double expected) {
    // A NaN is a NaN, whatever its sign or payload.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) ||
        (std::isnan(actual) && std::isnan(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualText << " = " << ::testing::PrintToString(actual) << " is not " << expectedText
           << " = " << ::testing::PrintToString(expected);
}
#define EXPECT_SAME_BITS(actual, expected) EXPECT_PRED_FORMAT2(sameBits, actual, expected)

// The viscosity of a state not given by (t, p) at its temperature t and pressure p, whose
// dryness is x: the mixture of the saturated viscosities where 0 <= x <= 1, the one-phase
// viscosity otherwise.
double viscosityByDryness(double t, double p, double x) {
    if (x >= 0.0 && x <= 1.0)
        return (1.0 - x) * satLiquidViscosity(t) + x * satVapourViscosity(t);
    return viscosityTP(t, p);
}

void expectStateOfTP(double t, double p) {
    SCOPED_TRACE(::testing::Message() << "stateTP(" << t << ", " << p << ")");
    const SteamState s = stateTP(t, p);
    EXPECT_NE(s.phase, Phase::wet);
    EXPECT_SAME_BITS(temperature(s), t);
    EXPECT_SAME_BITS(pressure(s), p);
    EXPECT_SAME_BITS(volume(s), volumeTP(t, p));
    EXPECT_SAME_BITS(enthalpy(s), enthalpyTP(t, p));
    EXPECT_SAME_BITS(entropy(s), entropyTP(t, p));
    EXPECT_SAME_BITS(cp(s), cpTP(t, p));
    EXPECT_SAME_BITS(dryness(s), drynessPH(p, enthalpyTP(t, p)));
    EXPECT_SAME_BITS(viscosity(s), viscosityTP(t, p));
    EXPECT_SAME_BITS(conductivity(s), conductivityTP(t, p));
}

void expectStateOfPH(double p, double h) {
    SCOPED_TRACE(::testing::Message() << "statePH(" << p << ", " << h << ")");
    const SteamState s = statePH(p, h);
    const double t = temperaturePH(p, h);
    EXPECT_SAME_BITS(temperature(s), t);
    EXPECT_SAME_BITS(pressure(s), p);
    EXPECT_SAME_BITS(volume(s), volumePH(p, h));
    EXPECT_SAME_BITS(enthalpy(s), h);
    EXPECT_SAME_BITS(entropy(s), entropyPH(p, h));
    EXPECT_SAME_BITS(cp(s), cpTP(t, p));
    EXPECT_SAME_BITS(dryness(s), drynessPH(p, h));
    EXPECT_SAME_BITS(viscosity(s), viscosityPH(p, h));
    EXPECT_SAME_BITS(conductivity(s), conductivityTP(t, p));
}

void expectStateOfPS(double p, double entropyGiven) {
    SCOPED_TRACE(::testing::Message() << "statePS(" << p << ", " << entropyGiven << ")");
    const SteamState s = statePS(p, entropyGiven);
    const double t = temperaturePS(p, entropyGiven);
    const double x = drynessPS(p, entropyGiven);
    EXPECT_SAME_BITS(temperature(s), t);
    EXPECT_SAME_BITS(pressure(s), p);
    EXPECT_SAME_BITS(volume(s), volumePS(p, entropyGiven));
    EXPECT_SAME_BITS(enthalpy(s), enthalpyPS(p, entropyGiven));
    EXPECT_SAME_BITS(entropy(s), entropyGiven);
    EXPECT_SAME_BITS(cp(s), cpTP(t, p));
    EXPECT_SAME_BITS(dryness(s), x);
    EXPECT_SAME_BITS(viscosity(s), viscosityByDryness(t, p, x));
    EXPECT_SAME_BITS(conductivity(s), conductivityTP(t, p));
}

void expectStateOfTV(double t, double v) {
    SCOPED_TRACE(::testing::Message() << "stateTV(" << t << ", " << v << ")");
    const SteamState s = stateTV(t, v);
    const double p = pressureTV(t, v);
    const double h = enthalpyTV(t, v);
    const double x = drynessPH(p, h);
    EXPECT_SAME_BITS(temperature(s), t);
    EXPECT_SAME_BITS(pressure(s), p);
    EXPECT_SAME_BITS(volume(s), v);
    EXPECT_SAME_BITS(enthalpy(s), h);
    EXPECT_SAME_BITS(entropy(s), entropyTV(t, v));
    EXPECT_SAME_BITS(cp(s), cpTP(t, p));
    EXPECT_SAME_BITS(dryness(s), x);
    EXPECT_SAME_BITS(viscosity(s), viscosityByDryness(t, p, x));
    EXPECT_SAME_BITS(conductivity(s), conductivityTP(t, p));
}

// States (t in °C, p in MPa) of every region of the library's own formulation, next to the
// critical point, in the bands where its volume iteration takes the bracketed search, at the
// corners of the range and outside it; the (p, h), (p, s) and (t, v) states are theirs.
struct StateTP {
    double t, p;
};
const StateTP kStates[] = {
    {    20,  0.101325}, // compressed liquid (the liquid equation)
    {   250,       100},
    {  0.01, 0.0006112},
    { 371.5,     21.44}, // liquid-like states of the steam equation
    {   374,     22.11},
    {   300,         1}, // steam
    {   100,      0.01},
    {374.12,      22.1},
    {   400,        25}, // light supercritical fluid
    { 374.5,      22.3}, // its band next to the critical point
    {374.15,     22.15},
    {   345,        20}, // dense fluid below 21.39 MPa
    {340.49,     21.39},
    {   360,        25}, // dense fluid above
    {340.01,        95},
    {   600,        10}, // hot steam
    {   800,       100},
    {592.76,     97.01},
    {   900,         1}, // outside the formulation
    {   100,       200},
};

// Wet steam: saturation temperatures (°C) and the dryness of the states at them.
const double kWetTemperatures[] = {20, 100, 300, 345, 370, 373.5, 374.1};
const double kWetDryness[] = {0.0, 0.3, 1.0};

TEST(SteamState, PropertiesAreThoseOfTheRoutines) {
    for (const StateTP& c : kStates) {
        expectStateOfTP(c.t, c.p);
        expectStateOfPH(c.p, enthalpyTP(c.t, c.p));
        expectStateOfPS(c.p, entropyTP(c.t, c.p));
        expectStateOfTV(c.t, volumeTP(c.t, c.p));
    }
}

TEST(SteamState, WetStatesArePropertiesOfTheRoutines) {
    for (const double t : kWetTemperatures)
        for (const double x : kWetDryness) {
            const double p = satPressure(t);
            auto mix = [x](double liquid, double vapour) { return liquid + x * (vapour - liquid); };
            const double h = mix(satLiquidEnthalpy(t), satVapourEnthalpy(t));
            const double s = mix(satLiquidEntropy(t), satVapourEntropy(t));
            const double v = mix(satLiquidVolume(t), satVapourVolume(t));
            expectStateOfPH(p, h);
            expectStateOfPS(p, s);
            expectStateOfTV(t, v);
            // Strictly between the saturated ends the state is wet steam at its dryness (the
            // (p, h) classification's own saturated ends lie apart from those of t in the last
            // kelvin below the critical point).
            if (x == 0.3 && t <= 370.0) {
                EXPECT_EQ(statePH(p, h).phase, Phase::wet) << t;
                EXPECT_EQ(stateTV(t, v).phase, Phase::wet) << t;
                EXPECT_NEAR(statePH(p, h).x, x, 1e-3) << t;
            }
        }
}

// Random states over the whole range, a tenth of them in the box around the critical point.
TEST(SteamState, RandomStatesArePropertiesOfTheRoutines) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 2000; ++i) {
        const bool critical = i % 10 == 0;
        const double t = critical ? 370.0 + 10.0 * unit(random) : 0.01 + 799.99 * unit(random);
        const double p = critical ? 21.5 + 1.5 * unit(random)
                                  : 0.0006112 * std::pow(100.0 / 0.0006112, unit(random));
        expectStateOfTP(t, p);
        expectStateOfPH(p, enthalpyTP(t, p) * (1.0 + 0.02 * (unit(random) - 0.5)));
        expectStateOfPS(p, entropyTP(t, p) * (1.0 + 0.02 * (unit(random) - 0.5)));
        expectStateOfTV(t, volumeTP(t, p) * (1.0 + 0.5 * (unit(random) - 0.5)));
        if (HasFailure())
            return;
    }
}

// The phase: water below its saturation temperature, steam above, wet steam between the
// saturated ends, none outside the formulation.
TEST(SteamState, Phase) {
    EXPECT_EQ(stateTP(100, 1).phase, Phase::liquid);
    EXPECT_EQ(stateTP(300, 1).phase, Phase::vapour);
    EXPECT_EQ(stateTP(600, 30).phase, Phase::vapour);
    EXPECT_EQ(stateTP(900, 1).phase, Phase::none);
    EXPECT_EQ(statePH(1, 1e5).phase, Phase::liquid);
    EXPECT_EQ(statePH(1, 2e6).phase, Phase::wet);
    EXPECT_EQ(statePH(1, 3e6).phase, Phase::vapour);
    EXPECT_EQ(statePH(1, -1.0).phase, Phase::none);
    EXPECT_EQ(statePS(10, 6e3).phase, Phase::vapour);
    EXPECT_EQ(stateTV(100, 1.0).phase, Phase::wet);
    // Compressed by some 8 MPa (0.001 m³/kg would take 100.7 MPa in IAPWS-IF97, beyond it).
    EXPECT_EQ(stateTV(100, 0.00104).phase, Phase::liquid);
    EXPECT_EQ(stateTV(100, -1.0).phase, Phase::none);
    EXPECT_TRUE(std::isnan(temperature(statePH(1, kNaN))));
}

} // namespace
} // namespace boilerfn
