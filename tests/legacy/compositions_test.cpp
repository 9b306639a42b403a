// The span forms with the legacy model: its kinds of fuel, in percent.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boilerfn/compositions.hpp"
#include "tests/combustion/fuel_vectors.hpp"

namespace boilerfn {
namespace {

// A gas with H2O (12 components) has no formula in the legacy model.
TEST(LegacyCompositionSpans, TakeTheKindsOfTheLegacyModel) {
    const std::vector<double> coal = {10, 20, 56, 4, 8, 1, 1, 0.9};
    const std::vector<double> moistGas = {0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0, 1.0};
    EXPECT_EQ(theoreticalAir(std::span<const double>(coal)),
              theoreticalAir(test::fuelVector(coal).data()));
    EXPECT_TRUE(std::isnan(fluegasVolume(1.2, std::span<const double>(moistGas))));
    EXPECT_FALSE(std::isnan(fluegasVolume(1.2, std::span<const double>(moistGas).first(11))));
}

} // namespace
} // namespace boilerfn
