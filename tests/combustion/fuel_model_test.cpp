/*
 * Checks the flue gas formulas of the fuel model, which read the number of components from the
 * first element of a fuel vector and choose the formula by it: 8 for a solid fuel, 11 or 12 for a
 * gas. Two tests compare results with reference values, mostly through the shared expectAt. The
 * others hold the routines against each other or against exact limits, such as no oxygen at f = 1.
 * For the rules about the count, everyRoutine collects the results on one vector, so that a single
 * comparison covers them together. The fuel vectors are shared constants, and a test that changes
 * the count does so on a copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"
#include "tests/combustion/fuel_vectors.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

using test::expectAt;
using test::fuelVector;

// W, A, C, H, O, S, N, a as mass fractions.
const std::vector<double> kCoal = fuelVector({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
// H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 as volume fractions, and H2O.
const std::vector<double> kNaturalGas =
    fuelVector({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0});
// The first eleven shares already add up to 1, so the water vapour comes on top and the total is
// 1.01. The twelfth component also raises the count to 12, which selects the formula with water
// vapour.
const std::vector<double> kMoistGas =
    fuelVector({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0.01});

// The references carry eight or more significant digits; CAsh seven.
using tolerance::kEightDigits;
using tolerance::kSevenDigits;

TEST(FuelModel, CoalAtExcessAir1_2) {
    const double* coal = kCoal.data();
    const reference::CoalFluegas& r = reference::kCoalAt1_2;
    EXPECT_NEAR(theoreticalAir(coal), r.theoreticalAir, 1e-15);
    expectAt(1.2, kCoal, kEightDigits,
             {
                 { "VO2",    fluegasO2Volume,          r.o2},
                 { "VN2",    fluegasN2Volume,          r.n2},
                 {"VCO2",   fluegasCO2Volume,         r.co2},
                 {"VH2O",   fluegasH2OVolume,         r.h2o},
                 {"VSO2",   fluegasSO2Volume,         r.so2},
                 {"VGas",      fluegasVolume,       r.total},
                 {"rCO2", fluegasCO2Fraction, r.co2Fraction},
                 {"rH2O", fluegasH2OFraction, r.h2oFraction},
    });
    // Kept in a table of its own because expectAt applies one tolerance to all its entries.
    expectAt(1.2, kCoal, kSevenDigits,
             {
                 {"CAsh", fluegasAshConcentration, r.ashConcentration}
    });
    // These two also take a temperature and so do not fit the (f, fuel) tables. Their tolerances
    // are absolute; that of the enthalpy is 1000 times wider because it is the heat capacity
    // multiplied by tg = 1000.
    EXPECT_NEAR(fluegasHeatCapacity(1000.0, 1.2, coal), r.heatCapacity1000, 1e-7);
    EXPECT_NEAR(fluegasEnthalpy(1000.0, 1.2, coal), r.enthalpy1000, 1e-4);
}

TEST(FuelModel, NaturalGasWithAndWithoutWaterVapour) {
    const reference::GasFluegas& r = reference::kNaturalGasAt1_2;
    EXPECT_NEAR(theoreticalAir(kNaturalGas.data()), r.theoreticalAir, 1e-14);
    expectAt(1.2, kNaturalGas, kEightDigits, test::kNaturalGasAt1_2);
    EXPECT_NEAR(fluegasHeatCapacity(1000.0, 1.2, kNaturalGas.data()), r.heatCapacity1000, 1e-7);
    // Exactly zero, not merely small: none of a gas's components contains sulphur.
    EXPECT_EQ(fluegasSO2Volume(1.2, kNaturalGas.data()), 0.0);
    EXPECT_EQ(fluegasSO2Fraction(1.2, kNaturalGas.data()), 0.0);
    expectAt(1.2, kMoistGas, kEightDigits,
             {
                 {"VH2O", fluegasH2OVolume,   reference::kMoistGasH2O},
                 {"VGas",    fluegasVolume, reference::kMoistGasTotal},
    });
}

double sumOfFiveVolumes(double f, const double* fuel) {
    return fluegasO2Volume(f, fuel) + fluegasN2Volume(f, fuel) + fluegasCO2Volume(f, fuel) +
           fluegasH2OVolume(f, fuel) + fluegasSO2Volume(f, fuel);
}

TEST(FuelModel, TotalFlueGasAgainstItsComponents) {
    for (double f : {1.0, 1.2, 1.6}) {
        SCOPED_TRACE(f);
        // A gas's total is the sum of its components; the fractions then add up to 1.
        for (const auto* gas : {&kNaturalGas, &kMoistGas}) {
            const double* fuel = gas->data();
            EXPECT_NEAR(fluegasVolume(f, fuel), sumOfFiveVolumes(f, fuel), 1e-13);
            // The SO2 share is left out of the sum because it is zero for a gas.
            const double shares = fluegasCO2Fraction(f, fuel) + fluegasH2OFraction(f, fuel) +
                                  fluegasO2Fraction(f, fuel) + fluegasN2Fraction(f, fuel);
            EXPECT_NEAR(shares, 1.0, 1e-14);
        }
        // A solid fuel's total forms its own air demand with 8.89·0.375 for sulphur and falls
        // short of the sum by 0.00025·S·(1.0161·f - 0.21).
        const double shortfall = 0.00025 * 0.01 * ((0.21 + 0.79 + 0.0161) * f - 0.21);
        // At f = 1.2 the expected gap is 0.0000025·(1.21932 - 0.21), about 2.52e-6. That is far
        // above the tolerance, so making the total equal to the sum would fail here.
        EXPECT_NEAR(sumOfFiveVolumes(f, kCoal.data()) - fluegasVolume(f, kCoal.data()), shortfall,
                    1e-14);
    }
}

// Exact comparison: a rounding residue in the oxygen at f = 1 would fail.
TEST(FuelModel, StoichiometricAirLeavesNoOxygen) {
    for (const auto* fuel : {&kCoal, &kNaturalGas}) {
        EXPECT_EQ(fluegasO2Volume(1.0, fuel->data()), 0.0);
        EXPECT_EQ(fluegasO2Fraction(1.0, fuel->data()), 0.0);
    }
    EXPECT_LT(fluegasO2Volume(0.9, kCoal.data()), 0.0); // too little air is passed through
}

// Asks for equality to the last digit, so the enthalpy has to be formed as this very product; an
// equivalent formula that rounds differently would not pass. At 0 °C both sides are zero.
TEST(FuelModel, EnthalpyIsHeatCapacityTimesTemperature) {
    for (double tg : {0.0, 250.0, 1400.0})
        EXPECT_EQ(fluegasEnthalpy(tg, 1.3, kCoal.data()),
                  fluegasHeatCapacity(tg, 1.3, kCoal.data()) * tg);
}

// Every routine of the model on one fuel vector.
std::vector<double> everyRoutine(const double* fuel) {
    const double f = 1.2;
    const double tg = 800.0;
    std::vector<double> values;
    values.push_back(theoreticalAir(fuel));
    // The list works because these routines share one signature, from which the loop deduces a
    // function pointer. A routine that also takes the temperature has to be called separately, as
    // below.
    for (auto routine :
         {fluegasO2Volume, fluegasN2Volume, fluegasCO2Volume, fluegasH2OVolume, fluegasSO2Volume,
          fluegasVolume, fluegasCO2Fraction, fluegasH2OFraction, fluegasO2Fraction,
          fluegasN2Fraction, fluegasSO2Fraction, fluegasAshConcentration})
        values.push_back(routine(f, fuel));
    values.push_back(fluegasHeatCapacity(tg, f, fuel));
    values.push_back(fluegasEnthalpy(tg, f, fuel));
    return values;
}

TEST(FuelModel, CountsWithoutAFormulaGiveNaNEverywhere) {
    for (double count : {0.0, 1.0, 7.0, 9.0, 10.0, 13.0, 14.0, -8.0, kUndefined}) {
        // Starts from the gas with all twelve components filled in, so that for the smaller counts
        // NaN has to come from the count and not from padding read as a component. The copy also
        // undoes the previous count.
        std::vector<double> fuel = kMoistGas;
        fuel[0] = count;
        for (double v : everyRoutine(fuel.data()))
            EXPECT_TRUE(std::isnan(v)) << "count " << count << " gave " << v;
    }
}

TEST(FuelModel, CountIsTruncatedTowardZero) {
    std::vector<double> coal = kCoal;
    // Truncation gives 8, the count of a coal, whereas rounding would give 9, which has no
    // formula. Since NaN never equals itself, the comparison also shows that a coal gives a number
    // in every routine.
    coal[0] = 8.9;
    EXPECT_EQ(everyRoutine(coal.data()), everyRoutine(kCoal.data()));
}

// The counts 11 and 8 are valid, so the volume is a true zero. The shares would then be 0/0 and
// have to come out as NaN rather than as 0.
TEST(FuelModel, NoFlueGasHasNoFractions) {
    const std::vector<double> noGas = fuelVector(std::vector<double>(11, 0.0));
    const std::vector<double> noCoal = fuelVector(std::vector<double>(8, 0.0));
    for (const auto* fuel : {&noGas, &noCoal}) {
        EXPECT_EQ(fluegasVolume(1.2, fuel->data()), 0.0);
        for (auto share : {fluegasCO2Fraction, fluegasH2OFraction, fluegasO2Fraction,
                           fluegasN2Fraction, fluegasSO2Fraction})
            EXPECT_TRUE(std::isnan(share(1.2, fuel->data())));
    }
}

} // namespace
} // namespace boilerfn
