#include <gtest/gtest.h>

#include <cmath>

#include "gas/mean_heat_capacity.hpp"
#include "tests/reference/gas.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

// The references carry nine significant digits.
void expectNineDigits(double got, double want) {
    EXPECT_NEAR(got, want, tolerance::kNineDigits * std::fabs(want));
}

TEST(MeanSpecificHeat, ReferenceTable) {
    for (const reference::MeanHeatCapacity& p : reference::kMeanHeatCapacities) {
        SCOPED_TRACE(p.t);
        expectNineDigits(meanCpCO2(p.t) * 0.001, p.co2);
        expectNineDigits(meanCpN2(p.t) * 0.001, p.n2);
        expectNineDigits(meanCpO2(p.t) * 0.001, p.o2);
        expectNineDigits(meanCpH2O(p.t) * 0.001, p.h2o);
        expectNineDigits(meanCpAir(p.t) * 0.001, p.air);
        expectNineDigits(meanCpAsh(p.t) * 0.001, p.ash);
        expectNineDigits(airEnthalpy(p.t), p.airEnthalpy);
    }
}

TEST(MeanSpecificHeat, AirCarriesItsMoistureAboveTheDryMean) {
    for (double t : {-40.0, 0.0, 350.0, 1000.0, 1800.0}) {
        SCOPED_TRACE(t);
        const double dry = 0.21 * meanCpO2(t) + 0.79 * meanCpN2(t);
        EXPECT_NEAR(meanCpAir(t) - dry, 0.0161 * meanCpH2O(t), 1e-12 * meanCpAir(t));
        EXPECT_NEAR(airEnthalpy(t), t * meanCpAir(t) * 0.001, 1e-15 * std::fabs(t) * 2000.0);
    }
    EXPECT_EQ(airEnthalpy(0.0), 0.0);
}

} // namespace
} // namespace boilerfn
