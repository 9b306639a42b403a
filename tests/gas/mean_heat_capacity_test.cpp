#include <gtest/gtest.h>

#include <cmath>

#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {
namespace {

// Reference values in kJ, as the user functions show them, at 0, 100 and 1000 °C.
struct HeatPoint {
    double t;
    double co2, n2, o2, h2o, air, ash, airEnthalpyKJ;
};

constexpr HeatPoint kHeatTable[] = {
    {   0.0, 1.61305977, 1.29775514, 1.30359283, 1.49079369, 1.32298283, 0.73949634,        0.0},
    { 100.0, 1.71351711, 1.30001547, 1.32409136, 1.50336613, 1.32927560, 0.80361966,  132.92756},
    {1000.0, 2.23347157, 1.39194047, 1.47700482, 1.71626356, 1.43743583, 0.98282846, 1437.43583},
};

// The references carry nine significant digits.
void expectNear9(double got, double want) {
    EXPECT_NEAR(got, want, 6e-9 * std::fabs(want));
}

TEST(MeanSpecificHeat, ReferenceTable) {
    for (const HeatPoint& p : kHeatTable) {
        SCOPED_TRACE(p.t);
        expectNear9(meanCpCO2(p.t) * 0.001, p.co2);
        expectNear9(meanCpN2(p.t) * 0.001, p.n2);
        expectNear9(meanCpO2(p.t) * 0.001, p.o2);
        expectNear9(meanCpH2O(p.t) * 0.001, p.h2o);
        expectNear9(meanCpAir(p.t) * 0.001, p.air);
        expectNear9(meanCpAsh(p.t) * 0.001, p.ash);
        expectNear9(airEnthalpy(p.t), p.airEnthalpyKJ);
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
