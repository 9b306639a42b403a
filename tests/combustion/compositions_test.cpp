// The span forms of the routines of a fuel composition: the pointer forms' bits for every
// length a formula takes, NaN for every other length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "boilerfn/compositions.hpp"
#include "tests/combustion/fuel_vectors.hpp"

namespace boilerfn::test {
namespace {

// These vectors hold bare components without a leading count, as the span forms take them. The
// lengths matter: 8 for coal, 11 for gas without water vapour and 6 for wood.
const std::vector<double> kCoal = {0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
const std::vector<double> kGas = {0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0};
const std::vector<double> kWood = {0.20, 0.01, 0.50, 0.06, 0.44, 0.82};

// Stricter than ==, which treats 0.0 and -0.0 as equal, and also usable for NaN, which == never
// matches. Even a difference in the last bit fails.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Works on a copy: a shorter length cuts components off the end, a longer one appends 0.01. kGas
// at 12 thus gains a water vapour share of 0.01, while kCoal at 7 loses its last component.
std::vector<double> withLength(const std::vector<double>& v, std::size_t n) {
    std::vector<double> out(v);
    out.resize(n, 0.01);
    return out;
}

// Covers the three lengths that have a formula: 8, 11 and 12. Each pair of calls differs only in
// the fuel argument, so a change to a number must be made on both sides.
TEST(CompositionSpans, FuelVectorsGiveThePointerFormsBits) {
    for (const auto& components : {kCoal, kGas, withLength(kGas, 12)}) {
        // The pointer form needs the count in front, which fuelVector adds; the span carries its
        // own length and views the components directly.
        const std::vector<double> v = fuelVector(components);
        const std::span<const double> s(components);
        EXPECT_TRUE(sameBits(theoreticalAir(s), theoreticalAir(v.data())));
        EXPECT_TRUE(sameBits(fluegasVolume(1.2, s), fluegasVolume(1.2, v.data())));
        EXPECT_TRUE(sameBits(fluegasSO2Fraction(1.2, s), fluegasSO2Fraction(1.2, v.data())));
        EXPECT_TRUE(
            sameBits(fluegasAshConcentration(1.2, s), fluegasAshConcentration(1.2, v.data())));
        EXPECT_TRUE(
            sameBits(fluegasEnthalpy(1000.0, 1.2, s), fluegasEnthalpy(1000.0, 1.2, v.data())));
        EXPECT_TRUE(sameBits(gasEmissivity(1000.0, 1.2, 2.0, s),
                             gasEmissivity(1000.0, 1.2, 2.0, v.data())));
        EXPECT_TRUE(sameBits(adiabaticTemperature(1.2, 20000.0, s),
                             adiabaticTemperature(1.2, 20000.0, v.data())));
        EXPECT_TRUE(sameBits(
            findFurnaceExitTemperature(1000.0, 1.2, 20000.0, 10.0, 500.0, 5.0, 0.45, 0.44, s),
            findFurnaceExitTemperature(1000.0, 1.2, 20000.0, 10.0, 500.0, 5.0, 0.45, 0.44,
                                       v.data())));
        EXPECT_TRUE(sameBits(
            rotaryAirHeaterCoefficient(150.0, 250.0, 1.1, 1.3, 10.0, 0.85, 0.01, 0.03, 20.0, s),
            rotaryAirHeaterCoefficient(150.0, 250.0, 1.1, 1.3, 10.0, 0.85, 0.01, 0.03, 20.0,
                                       v.data())));
    }
}

// The lengths lie below, between and beyond the valid 8, 11 and 12. All are cut or padded from a
// valid coal, so it is the length that must lead to NaN and not a bad component. At 0 the span is
// empty and has no element to read.
TEST(CompositionSpans, FuelVectorsOfAnotherLengthHaveNoValue) {
    // 9 components: the pointer form's ash concentration reads elements 2 and 8 and gives a
    // number; the span form knows there is no fuel of nine components.
    for (std::size_t n : {0, 1, 7, 9, 10, 13, 14, 40}) {
        const std::vector<double> components = withLength(kCoal, n);
        const std::span<const double> s(components);
        EXPECT_TRUE(std::isnan(theoreticalAir(s))) << n;
        EXPECT_TRUE(std::isnan(fluegasAshConcentration(1.2, s))) << n;
        EXPECT_TRUE(std::isnan(adiabaticTemperature(1.2, 20000.0, s))) << n;
    }
}

// Unlike the routines above, each of these belongs to one kind of fuel and accepts a single
// length. The pointer forms fill a caller's array, whereas the span forms return one.
TEST(CompositionSpans, RowsGiveThePointerFormsBitsAtTheirLengthOnly) {
    std::array<double, kFluegasColumns> row{};
    coalFluegas(row.data(), kCoal.data(), 1.2);
    // Arrays compare by value, not by bits, so a NaN in any column would fail here even if both
    // forms gave it.
    EXPECT_EQ(coalFluegas(std::span<const double>(kCoal), 1.2), row);
    EXPECT_TRUE(sameBits(coalFluegasEnthalpy(std::span<const double>(kCoal), 1000.0, 1.2),
                         coalFluegasEnthalpy(kCoal.data(), 1000.0, 1.2)));
    // The row still holds the coal results, so a column that this call left unwritten would show
    // up as a stale value in the comparison.
    fuelGasFluegas(row.data(), kGas.data(), 1.2);
    EXPECT_EQ(fuelGasFluegas(std::span<const double>(kGas), 1.2), row);
    std::array<double, kProductCount> products{};
    biomassProducts(products.data(), kWood.data(), 0.5, 1.2);
    EXPECT_EQ(biomassProducts(std::span<const double>(kWood), 0.5, 1.2), products);
    EXPECT_TRUE(sameBits(biomassHeatingValue(std::span<const double>(kWood), 0.5, 1.2),
                         biomassHeatingValue(kWood.data(), 0.5, 1.2)));

    // One component more than a coal has and one fewer than a wood has, the nearest lengths that
    // must be refused.
    const std::vector<double> longCoal = withLength(kCoal, 9), shortWood = withLength(kWood, 5);
    EXPECT_TRUE(std::isnan(coalAirDemand(std::span<const double>(longCoal))));
    // Eight components are a valid coal but not a valid gas: the length is judged by the routine
    // that is called.
    EXPECT_TRUE(std::isnan(fuelGasAirDemand(std::span<const double>(kCoal))));
    // A refused length still returns a whole array, and each element has to be NaN, not just the
    // first.
    for (double x : biomassSpecies(std::span<const double>(shortWood)))
        EXPECT_TRUE(std::isnan(x));
    for (double x : coalFluegas(std::span<const double>(longCoal), 1.2))
        EXPECT_TRUE(std::isnan(x));
}

} // namespace
} // namespace boilerfn::test
