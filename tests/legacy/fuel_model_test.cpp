#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combustion/fuel_model.hpp"
#include "tests/combustion/fuel_vectors.hpp"
#include "tests/reference/combustion.hpp"

namespace boilerfn {
namespace {

using test::expectAt;
using test::fuelVector;

// The coal and natural gas of the current edition's references, in percent (a stays a
// fraction).
const std::vector<double> kCoal = fuelVector({10, 20, 56, 4, 8, 1, 1, 0.9});
const std::vector<double> kNaturalGas = fuelVector({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0});

TEST(LegacyFuelModel, PercentCoal) {
    EXPECT_NEAR(theoreticalAir(kCoal.data()), reference::kPercentCoalTheoreticalAir, 1e-14);
    expectAt(1.2, kCoal, 1e-12,
             {
                 {"VCO2", fluegasCO2Volume,  reference::kPercentCoalCO2}, // with the SO2
                 {"VGas",    fluegasVolume, reference::kCoalAt1_2.total},
    });
    // No separate sulphur dioxide, so the other four volumes make up the total.
    const double* coal = kCoal.data();
    EXPECT_EQ(fluegasSO2Volume(1.2, coal), 0.0);
    const double sum = fluegasO2Volume(1.2, coal) + fluegasN2Volume(1.2, coal) +
                       fluegasCO2Volume(1.2, coal) + fluegasH2OVolume(1.2, coal);
    EXPECT_NEAR(sum, fluegasVolume(1.2, coal), 1e-14);
}

// The percent fuels give the current edition's reference flue gas: the gas to the digits
// given, the coal but for sulphur (the legacy air demand counts it as 0.0889·0.375, not
// 0.03334, and its CO2 includes SO2), some 1e-7 apart.
TEST(LegacyFuelModel, PercentFuelsMatchTheFractionalReferences) {
    const reference::CoalFluegas& coal = reference::kCoalAt1_2;
    expectAt(1.2, kCoal, 1e-6,
             {
                 { "VO2",         fluegasO2Volume,               coal.o2},
                 { "VN2",         fluegasN2Volume,               coal.n2},
                 {"VH2O",        fluegasH2OVolume,              coal.h2o},
                 {"rH2O",      fluegasH2OFraction,      coal.h2oFraction},
                 {"CAsh", fluegasAshConcentration, coal.ashConcentration},
    });
    EXPECT_NEAR(fluegasHeatCapacity(1000.0, 1.2, kCoal.data()), coal.heatCapacity1000, 1e-5);
    EXPECT_NEAR(fluegasEnthalpy(1000.0, 1.2, kCoal.data()), coal.enthalpy1000, 1e-2);
    const reference::GasFluegas& gas = reference::kNaturalGasAt1_2;
    EXPECT_NEAR(theoreticalAir(kNaturalGas.data()), gas.theoreticalAir, 1e-14);
    expectAt(1.2, kNaturalGas, 3e-8, test::kNaturalGasAt1_2);
    EXPECT_NEAR(fluegasHeatCapacity(1000.0, 1.2, kNaturalGas.data()), gas.heatCapacity1000, 1e-7);
}

TEST(LegacyFuelModel, OnlySolidFuelAndElevenComponentGasHaveFormulas) {
    std::vector<double> moistGas = fuelVector({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0, 1});
    for (double count : {12.0, 13.0, 1.0, 0.0}) {
        moistGas[0] = count;
        const double* fuel = moistGas.data();
        SCOPED_TRACE(count);
        EXPECT_TRUE(std::isnan(theoreticalAir(fuel)));
        for (auto routine : {fluegasO2Volume, fluegasN2Volume, fluegasCO2Volume, fluegasH2OVolume,
                             fluegasSO2Volume, fluegasVolume, fluegasCO2Fraction,
                             fluegasH2OFraction, fluegasAshConcentration})
            EXPECT_TRUE(std::isnan(routine(1.2, fuel)));
        EXPECT_TRUE(std::isnan(fluegasEnthalpy(1000.0, 1.2, fuel)));
    }
}

TEST(LegacyFuelModel, NoFlueGasHasNoFractions) {
    const std::vector<double> noGas = fuelVector(std::vector<double>(11, 0.0));
    EXPECT_EQ(fluegasVolume(1.2, noGas.data()), 0.0);
    EXPECT_TRUE(std::isnan(fluegasCO2Fraction(1.2, noGas.data())));
    EXPECT_TRUE(std::isnan(fluegasH2OFraction(1.2, noGas.data())));
}

} // namespace
} // namespace boilerfn
