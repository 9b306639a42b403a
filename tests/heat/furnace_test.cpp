#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "combustion/fuel_model.hpp"
#include "heat/air_heater.hpp"
#include "heat/furnace.hpp"
#include "heat/radiation.hpp"
#include "numeric/numeric.hpp"
#include "tests/reference/heat.hpp"

namespace boilerfn {
namespace {

// The example coal as a fuel vector: count, then W, A, C, H, O, S, N and the fly-ash share.
constexpr double kCoal[] = {8, 0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
// The example natural gas: count, then H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2.
constexpr double kGas[] = {11, 0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0};

TEST(GasEmissivity, CoalAndGas) {
    EXPECT_NEAR(gasEmissivity(1000, 1.2, 3.0, kCoal), reference::kCoalEmissivity, 1e-10);
    EXPECT_NEAR(gasEmissivity(1000, 1.2, 3.0, kGas), reference::kGasEmissivity, 1e-10);
}

TEST(GasEmissivity, WaterVapourOfAMoistGasRadiates) {
    const double moist[] = {12, 0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0.01};
    EXPECT_GT(gasEmissivity(1000, 1.2, 3.0, moist), gasEmissivity(1000, 1.2, 3.0, kGas));
}

TEST(GasEmissivity, FlyAshOfASolidFuelRadiates) {
    // Without ash only the triatomic gases radiate: the emissivity is lower, yet finite and
    // growing with the thickness of the layer; it rises with the ash content.
    const double ashless[] = {8, 0.10, 0.0, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
    const double ashy[] = {8, 0.10, 0.30, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
    const double none = gasEmissivity(1000, 1.2, 3.0, ashless);
    EXPECT_GT(none, 0.0);
    EXPECT_LT(none, gasEmissivity(1000, 1.2, 3.0, kCoal));
    EXPECT_LT(gasEmissivity(1000, 1.2, 3.0, kCoal), gasEmissivity(1000, 1.2, 3.0, ashy));
    EXPECT_LT(none, gasEmissivity(1000, 1.2, 6.0, ashless));
}

TEST(GasEmissivity, FuelOfNoKnownKindIsUndefined) {
    const double column[] = {1, 0.10};
    const double nineteen[] = {19, 0.10};
    EXPECT_TRUE(std::isnan(gasEmissivity(1000, 1.2, 3.0, column)));
    EXPECT_TRUE(std::isnan(gasEmissivity(1000, 1.2, 3.0, nineteen)));
}

TEST(AdiabaticTemperature, ReferenceCoalAndNoHeat) {
    EXPECT_NEAR(adiabaticTemperature(1.2, 25000, kCoal), reference::kCoalAdiabatic, 1e-6);
    EXPECT_EQ(adiabaticTemperature(1.2, 0, kCoal), 0.0);
}

// The plain fixed-point steps t = Q / Cg(t) from 1200 °C until a step changes t by 0.1 K at
// most, or nothing after `steps` steps.
double plainAdiabatic(double f, double Q, const double* fuel, int steps) {
    double t = 1200.0;
    for (int k = 0; k < steps; ++k) {
        const double previous = t;
        t = Q / fluegasHeatCapacity(previous, f, fuel);
        if (!(std::fabs(t - previous) > 0.1))
            return t;
    }
    return NAN;
}

// True when next(x) - x changes sign within `width` K of t: t lies that close to a solution.
template <class Next> bool nearFixedPoint(Next next, double t, double width) {
    const double below = next(t - width) - (t - width);
    const double above = next(t + width) - (t + width);
    return below * above <= 0.0;
}

// Largest heat t * Cg(t) that the flue gas takes up between 0 and 6000 °C, on a 1 K grid.
double largestBalance(double f, const double* fuel) {
    double largest = 0.0;
    for (double t = 0.0; t <= 6000.0; t += 1.0)
        largest = std::fmax(largest, t * fluegasHeatCapacity(t, f, fuel));
    return largest;
}

TEST(AdiabaticTemperature, HeatInputBeyondTheBalanceHasNoTemperature) {
    // The mean heat capacity of the fits falls at high temperatures, so t * Cg(t) peaks near
    // 34939 kJ/kg (at about 3149 °C) for this coal at f = 1.18. Above that the plain
    // iteration never settles and there is no solution to find.
    ASSERT_TRUE(std::isnan(plainAdiabatic(1.18, 36515, kCoal, 100000)));
    ASSERT_LT(largestBalance(1.18, kCoal), 36515);
    EXPECT_TRUE(std::isnan(adiabaticTemperature(1.18, 36515, kCoal)));
    // Just below the peak the plain iteration creeps up to the solution.
    const double t = adiabaticTemperature(1.18, 34900, kCoal);
    EXPECT_EQ(t, plainAdiabatic(1.18, 34900, kCoal, 100000));
    EXPECT_NEAR(t * fluegasHeatCapacity(t, 1.18, kCoal), 34900, 5.0);
}

TEST(AdiabaticTemperature, GridOfHeatInputsAndExcessAir) {
    int withoutSolution = 0;
    for (const double* fuel : {kCoal, kGas})
        for (double f = 1.0; f <= 1.6; f += 0.05) {
            const double largest = largestBalance(f, fuel);
            for (double Q = -1000; Q <= 40000; Q += 500) {
                const double t = adiabaticTemperature(f, Q, fuel);
                const double plain = plainAdiabatic(f, Q, fuel, 10000);
                if (std::isnan(plain)) {
                    ++withoutSolution;
                    EXPECT_GT(Q, largest) << f << " " << Q;
                    EXPECT_TRUE(std::isnan(t)) << f << " " << Q << " " << t;
                } else {
                    EXPECT_EQ(t, plain) << f << " " << Q; // bit for bit where it settles
                }
            }
        }
    EXPECT_GT(withoutSolution, 0);
}

// The plain steps to the cap and the bracketed solve on the last two, as settledFixedPoint
// would go without its shortcut for a cycle.
template <class Next, class Residual>
double cappedFixedPoint(Next&& next, Residual&& residual, double x0, double tol) {
    double x = x0;
    double previous = x0;
    for (int step = 0; step < kIterationCap; ++step) {
        previous = x;
        x = next(previous);
        if (!(absValue(x - previous) > tol))
            return x;
    }
    return bracketedRoot(residual, previous, residual(previous), x, residual(x), tol);
}

TEST(NumericHelpers, CycleGoesToTheBracketedSolveAtOnce) {
    // Heats that t = Q / Cg(t) cannot settle on: the steps close a cycle of 2 values (about
    // -1408 and 1067 °C), of 3, of 8 and of 12, with no adiabatic temperature between the
    // last two; and a swing about 2000 from its first step on, with one there. The result is
    // the plain steps' one, found within a few times the cycle and the steps before it.
    struct Case {
        double f, Q;
        int steps; // at most, against the plain steps' 1000
    };
    for (const Case c : {
             Case{              0.001,            -2455.18, 200},
             Case{0.81165253067725285,  32126.390529664073, 300},
             Case{0.35122977022453661, -3661.1620605049757, 300},
             Case{  0.835145912414061, -45698.155563865381, 300}
    }) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << ", Q " << c.Q);
        const FluegasComposition gas = fluegasComposition(c.f, kCoal);
        int steps = 0;
        auto heat = [&](double t) {
            ++steps;
            return c.Q / fluegasHeatCapacityOf(t, gas);
        };
        auto balance = [&](double t) { return t * fluegasHeatCapacityOf(t, gas) - c.Q; };
        const double plain = cappedFixedPoint(heat, balance, 1200.0, 0.1);
        EXPECT_EQ(steps, 1000);
        steps = 0;
        const double fast = settledFixedPoint(heat, balance, 1200.0, 0.1);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain));
        EXPECT_LT(steps, c.steps);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(adiabaticTemperature(c.f, c.Q, kCoal)),
                  std::bit_cast<std::uint64_t>(plain));
    }
    int steps = 0;
    auto swing = [&](double x) {
        ++steps;
        return 3000.0 - (x - 1000.0);
    };
    auto swingResidual = [&](double x) { return 3000.0 - (x - 1000.0) - x; };
    for (const double x0 : {1200.0, 1250.0}) {
        const double plain = cappedFixedPoint(swing, swingResidual, x0, 0.1);
        steps = 0;
        EXPECT_EQ(settledFixedPoint(swing, swingResidual, x0, 0.1), plain) << x0;
        EXPECT_LE(steps, 4);
    }
}

constexpr double kFurnace[] = {1.2, 25000, 10, 1500, 5, 0.45, 0.45}; // f, Q, Bo, Fkp, s, Psi, M

double exitOnce(double tg, const double* fuel = kCoal) {
    return furnaceExitTemperature(tg, kFurnace[0], kFurnace[1], kFurnace[2], kFurnace[3],
                                  kFurnace[4], kFurnace[5], kFurnace[6], fuel);
}

double exitSettled(double tg, const double* fuel = kCoal) {
    return findFurnaceExitTemperature(tg, kFurnace[0], kFurnace[1], kFurnace[2], kFurnace[3],
                                      kFurnace[4], kFurnace[5], kFurnace[6], fuel);
}

TEST(FurnaceExitTemperature, ReferenceCoal) {
    EXPECT_NEAR(exitOnce(1100), reference::kCoalExitOnce, 1e-6);
    EXPECT_NEAR(exitSettled(1100), reference::kCoalExitSettled, 1e-6);
}

TEST(FurnaceExitTemperature, SettledValueIsItsOwnBalance) {
    const double t = exitSettled(1100);
    EXPECT_NEAR(exitOnce(t), t, 0.1);
    for (double start : {600.0, 900.0, 1500.0})
        EXPECT_NEAR(exitSettled(start), t, 0.1) << start;
    EXPECT_GT(std::fabs(exitOnce(600) - exitOnce(1500)), 1.0); // one step depends on tg
}

TEST(FurnaceExitTemperature, GridOfHeatInputsAndExcessAir) {
    for (const double* fuel : {kCoal, kGas})
        for (double f = 1.0; f <= 1.6; f += 0.1)
            for (double Q = 5000; Q <= 40000; Q += 2500) {
                auto next = [&](double t) {
                    return furnaceExitTemperature(t, f, Q, 10, 1500, 5, 0.45, 0.45, fuel);
                };
                const double t =
                    findFurnaceExitTemperature(1100, f, Q, 10, 1500, 5, 0.45, 0.45, fuel);
                if (std::isnan(adiabaticTemperature(f, Q, fuel)))
                    EXPECT_TRUE(std::isnan(t)) << f << " " << Q << " " << t;
                else
                    EXPECT_TRUE(nearFixedPoint(next, t, 0.1)) << f << " " << Q << " " << t;
            }
}

TEST(AirHeaterCoefficient, ReferenceCoal) {
    EXPECT_NEAR(rotaryAirHeaterCoefficient(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, kCoal),
                reference::kCoalAirHeater, 1e-7);
    EXPECT_EQ(
        rotaryAirHeaterCoefficient(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, kCoal),
        airHeaterCoefficient(150, 250, 1.1, 1.3, 10, 0.85, 7.0, 4.0, 0.0096, 0.037, 20, kCoal));
}

TEST(AirHeaterCoefficient, ScalesWithPsiAndFallsWithTheFlowArea) {
    auto k = [](double psi, double fl) {
        return rotaryAirHeaterCoefficient(150, 250, 1.1, 1.3, 10, psi, 0.0096, 0.037, fl, kCoal);
    };
    EXPECT_NEAR(k(1.7, 20) / k(0.85, 20), 2.0, 1e-14);
    EXPECT_LT(k(0.85, 40), k(0.85, 20));
}

} // namespace
} // namespace boilerfn
