#include <gtest/gtest.h>

#include <cmath>

#include "steam/region_equations.hpp"
#include "steam/saturation.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn {
namespace {

using Equation = double (*)(double, double, int);

struct EquationCase {
    const char* name;
    Equation equation;
    double theta;
    double second; // beta for liquidEq, chi for the others
    double mode1;
    double mode2;
    double mode3;
};

// Reference values of the three modes, each to ten significant digits.
const EquationCase kEquationCases[] = {
    {  "liquidEq",   liquidEq,  0.6,  0.5,  0.3313435511, 13.53698781, 7.006268807},
    {  "liquidEq",   liquidEq,  0.9,  2.0,  0.4176522106, 29.69139255, 19.55374452},
    {   "steamEq",    steamEq,  0.8, 31.5, 0.09858385366,  59.6950076, 41.07602871},
    {   "steamEq",    steamEq,  1.1,  3.0,   1.065629456,  52.3201201, 41.79797341},
    {   "denseEq",    denseEq, 0.97,  0.5,   1.367919857,  34.1129116, 23.41173527},
    {   "denseEq",    denseEq, 1.05,  0.6,   1.990921968, 38.26410955, 27.94473631},
    {"hotSteamEq", hotSteamEq,  1.5, 10.0,  0.6127222088, 64.63475392, 54.74670184},
    {"hotSteamEq", hotSteamEq,  1.3,  2.0,   2.033370878, 53.21792105, 45.20199713},
};

void expectTenDigits(double actual, double expected, const EquationCase& c, int mode) {
    EXPECT_NEAR(actual, expected, tolerance::kTenDigits * expected)
        << c.name << "(" << c.theta << ", " << c.second << ", " << mode << ")";
}

TEST(RegionEquations, ReducedPropertiesOfEachMode) {
    for (const EquationCase& c : kEquationCases) {
        expectTenDigits(c.equation(c.theta, c.second, 1), c.mode1, c, 1); // chi or beta
        expectTenDigits(c.equation(c.theta, c.second, kModeEntropy), c.mode2, c, 2);
        expectTenDigits(c.equation(c.theta, c.second, kModeEnthalpy), c.mode3, c, 3);
    }
}

TEST(RegionEquations, NoResultForAnotherMode) {
    for (const EquationCase& c : kEquationCases)
        for (const int mode : {0, 4})
            EXPECT_TRUE(std::isnan(c.equation(c.theta, c.second, mode))) << c.name << " " << mode;
}

TEST(RegionEquations, LiquidAtOneAtmosphereInEngineeringUnits) {
    const double theta = reducedTemperature(100.0);
    const double beta = reducedPressure(0.101325);
    EXPECT_NEAR(liquidEq(theta, beta, kModeVolume) * kCriticalVolume, 0.0010437081613, 1e-13);
    EXPECT_NEAR(liquidEq(theta, beta, kModeEntropy) * kEntropyScale, 1306.870775, 1e-6);
    EXPECT_NEAR(liquidEq(theta, beta, kModeEnthalpy) * kEnthalpyScale, 419064.7828, 1e-4);
}

// Each mode is the derivative of one base function, so the modes must agree with each other:
// along an isotherm d(eta)/d(beta) = chi - theta d(chi)/d(theta) for the liquid (Maxwell),
// and for the chi-based equations d(eta - chi beta)/d(chi) = -chi d(beta)/d(chi)
// + theta d(sigma)/d(chi) with d(sigma)/d(chi) = d(beta)/d(theta). Central differences catch
// a wrong sign or factor in one mode that a single table row could miss.
TEST(RegionEquations, ModesAreDerivativesOfOneFunction) {
    const double h = 1e-4; // the modes carry rounding noise of about 1e-12
    const double tol = 1e-5;
    for (const EquationCase& c : kEquationCases) {
        const Equation f = c.equation;
        const double t = c.theta;
        const double x = c.second;
        const double dSigmaDx = (f(t, x + h, 2) - f(t, x - h, 2)) / (2 * h);
        const double dMode1Dt = (f(t + h, x, 1) - f(t - h, x, 1)) / (2 * h);
        const double dEtaDx = (f(t, x + h, 3) - f(t, x - h, 3)) / (2 * h);
        const double dMode1Dx = (f(t, x + h, 1) - f(t, x - h, 1)) / (2 * h);
        if (f == liquidEq) {
            // d(sigma)/d(beta) = -d(chi)/d(theta); d(eta)/d(beta) = chi - theta dchi/dtheta.
            EXPECT_NEAR(dSigmaDx, -dMode1Dt, tol * std::abs(dMode1Dt)) << c.name;
            EXPECT_NEAR(dEtaDx, f(t, x, 1) - t * dMode1Dt, tol * std::abs(dEtaDx)) << c.name;
        } else {
            // d(sigma)/d(chi) = d(beta)/d(theta); d(eta)/d(chi) = theta dbeta/dtheta +
            // chi dbeta/dchi.
            EXPECT_NEAR(dSigmaDx, dMode1Dt, tol * std::abs(dMode1Dt)) << c.name;
            EXPECT_NEAR(dEtaDx, t * dMode1Dt + x * dMode1Dx, tol * std::abs(dEtaDx)) << c.name;
        }
    }
}

} // namespace
} // namespace boilerfn
