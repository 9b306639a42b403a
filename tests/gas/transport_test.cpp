#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "gas/transport.hpp"
#include "tests/reference/gas.hpp"

namespace boilerfn {
namespace {

// The routine behind the user function of a temperature fit.
double (*fitRoutine(const std::string& function))(double) {
    if (function == "ViscAir")
        return airKinematicViscosity;
    if (function == "ViscGas")
        return gasKinematicViscosity;
    if (function == "LambdaAir")
        return airConductivity;
    if (function == "LambdaGas")
        return gasConductivity;
    return function == "PrAir" ? airPrandtl : gasPrandtl;
}

TEST(GasTransport, TemperatureFits) {
    for (const reference::TemperatureFit& p : reference::kGasTemperatureFits) {
        SCOPED_TRACE(testing::Message() << p.function << "(" << p.t << ")");
        EXPECT_NEAR(fitRoutine(p.function)(p.t), p.value, 1e-10 * p.value);
    }
}

TEST(GasTransport, WaterVapourCorrections) {
    for (const reference::VapourCorrection& c : reference::kVapourCorrections) {
        const std::string function = c.function;
        const double value = function == "MPr"       ? gasPrandtlCorrection(c.r)
                             : function == "MLambda" ? gasConductivityCorrection(c.t, c.r)
                                                     : gasViscosityCorrection(c.t, c.r);
        EXPECT_NEAR(value, c.value, 1e-11) << function << "(" << c.t << ", " << c.r << ")";
    }
}

TEST(GasTransport, CorrectionsNearOneAtTheReferenceVapourContent) {
    for (double t : {0.0, 400.0, 1200.0}) {
        EXPECT_NEAR(gasConductivityCorrection(t, 0.11), 1.0, 0.006) << t;
        EXPECT_NEAR(gasViscosityCorrection(t, 0.11), 1.0, 0.006) << t;
    }
    EXPECT_NEAR(gasPrandtlCorrection(0.11), 1.0, 0.006);
}

TEST(GasTransport, CorrectionsTendToTheirTemperatureFreeParts) {
    const double r = 0.2;
    EXPECT_NEAR(gasConductivityCorrection(1e4, r), 0.955 * std::pow(r / 0.07, 0.1053), 1e-12);
    EXPECT_NEAR(gasViscosityCorrection(1e4, r), 1.0975 + 0.042343 * std::log(r), 1e-10);
}

TEST(GasTransport, ViscosityCorrectionOutsideItsSquareRootIsNaN) {
    EXPECT_TRUE(std::isnan(gasViscosityCorrection(500.0, 0.5)));
    EXPECT_TRUE(std::isnan(gasViscosityCorrection(500.0, 0.0001)));
    EXPECT_TRUE(std::isfinite(gasViscosityCorrection(500.0, 0.3)));
}

} // namespace
} // namespace boilerfn
