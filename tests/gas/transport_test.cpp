#include <gtest/gtest.h>

#include <cmath>

#include "gas/transport.hpp"

namespace boilerfn {
namespace {

struct TransportPoint {
    const char* what;
    double (*property)(double);
    double t;
    double expected;
};

// Reference values to the digits given; their last digit is within 1e-10 relative.
constexpr TransportPoint kTemperatureFits[] = {
    {  "ViscAir", airKinematicViscosity,    0.0,     1.3334426e-05},
    {  "ViscAir", airKinematicViscosity,  100.0, 2.30487903002e-05},
    {  "ViscAir", airKinematicViscosity, 1000.0,    0.000180739973},
    {  "ViscGas", gasKinematicViscosity,    0.0,      1.222359e-05},
    {  "ViscGas", gasKinematicViscosity, 1000.0,   0.0001668178599},
    {"LambdaAir",       airConductivity,    0.0,    0.024480553381},
    {"LambdaAir",       airConductivity,  100.0,   0.0317049873913},
    {"LambdaGas",       gasConductivity,    0.0,    0.022842330647},
    {"LambdaGas",       gasConductivity, 1000.0,   0.1090234872076},
    {    "PrAir",            airPrandtl,    0.0,              0.69},
    {    "PrAir",            airPrandtl, 1000.0,            0.7173},
    {    "PrGas",            gasPrandtl,    0.0,             0.763},
    {    "PrGas",            gasPrandtl,  100.0,     0.66853534179},
    {    "PrGas",            gasPrandtl, 1000.0,           0.57919},
};

TEST(GasTransport, TemperatureFits) {
    for (const TransportPoint& p : kTemperatureFits) {
        SCOPED_TRACE(testing::Message() << p.what << "(" << p.t << ")");
        EXPECT_NEAR(p.property(p.t), p.expected, 1e-10 * p.expected);
    }
}

TEST(GasTransport, WaterVapourCorrections) {
    EXPECT_NEAR(gasPrandtlCorrection(0.11), 1.00003435955, 1e-11);
    EXPECT_NEAR(gasPrandtlCorrection(0.2), 1.05539452985, 1e-11);
    EXPECT_NEAR(gasConductivityCorrection(0.0, 0.11), 0.99841017350, 1e-11);
    EXPECT_NEAR(gasConductivityCorrection(1000.0, 0.2), 1.06287147358, 1e-11);
    EXPECT_NEAR(gasViscosityCorrection(0.0, 0.11), 0.99443913289, 1e-11);
    EXPECT_NEAR(gasViscosityCorrection(1000.0, 0.05), 0.97315550601, 1e-11);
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
