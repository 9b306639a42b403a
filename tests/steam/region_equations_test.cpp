#include <gtest/gtest.h>

#include <cmath>

#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/steam_equation.hpp"
#include "tests/expect.hpp"

namespace boilerfn {
namespace {

using Equation = double (*)(double, double, Property);
// The scalar liquid equation (liquidEq is also the template over the lane type).
const Equation kLiquidEq = liquidEq;

struct EquationCase {
    const char* name;
    Equation equation;
    double theta;
    double second; // beta for liquidEq, chi for the others
    double first;  // chi for liquidEq, beta for the others
    double sigma;
    double eta;
};

// The variable each equation gives beside sigma and eta, and the one it takes.
Property firstOf(Equation f) {
    return f == kLiquidEq ? Property::volume : Property::pressure;
}
Property takenBy(Equation f) {
    return f == kLiquidEq ? Property::pressure : Property::volume;
}

// Reference values of the three properties, each to ten significant digits.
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

TEST(RegionEquations, ReducedPropertiesOfEachEquation) {
    for (const EquationCase& c : kEquationCases) {
        SCOPED_TRACE(::testing::Message() << c.name << "(" << c.theta << ", " << c.second << ")");
        const Equation f = c.equation;
        EXPECT_TEN_DIGITS(f(c.theta, c.second, firstOf(f)), c.first);
        EXPECT_TEN_DIGITS(f(c.theta, c.second, Property::entropy), c.sigma);
        EXPECT_TEN_DIGITS(f(c.theta, c.second, Property::enthalpy), c.eta);
    }
}

// An equation asked for the variable it takes has no result.
TEST(RegionEquations, NoResultForTheVariableTaken) {
    for (const EquationCase& c : kEquationCases)
        EXPECT_TRUE(std::isnan(c.equation(c.theta, c.second, takenBy(c.equation)))) << c.name;
}

TEST(RegionEquations, LiquidAtOneAtmosphereInEngineeringUnits) {
    const double theta = reducedTemperature(100.0);
    const double beta = reducedPressure(0.101325);
    EXPECT_NEAR(liquidEq(theta, beta, Property::volume) * kCriticalVolume, 0.0010437081613, 1e-13);
    EXPECT_NEAR(liquidEq(theta, beta, Property::entropy) * kEntropyScale, 1306.870775, 1e-6);
    EXPECT_NEAR(liquidEq(theta, beta, Property::enthalpy) * kEnthalpyScale, 419064.7828, 1e-4);
}

// Each property is a derivative of one base function, so they must agree with each other:
// along an isotherm d(eta)/d(beta) = chi - theta d(chi)/d(theta) for the liquid (Maxwell),
// and for the chi-based equations d(eta - chi beta)/d(chi) = -chi d(beta)/d(chi)
// + theta d(sigma)/d(chi) with d(sigma)/d(chi) = d(beta)/d(theta). Central differences catch
// a wrong sign or factor in one property that a single table row could miss.
TEST(RegionEquations, PropertiesAreDerivativesOfOneFunction) {
    const double h = 1e-4; // the properties carry rounding noise of about 1e-12
    const double tol = 1e-5;
    for (const EquationCase& c : kEquationCases) {
        const Equation f = c.equation;
        const double t = c.theta;
        const double x = c.second;
        const Property first = firstOf(f);
        const Property sigma = Property::entropy;
        const Property eta = Property::enthalpy;
        const double dSigmaDx = (f(t, x + h, sigma) - f(t, x - h, sigma)) / (2 * h);
        const double dFirstDt = (f(t + h, x, first) - f(t - h, x, first)) / (2 * h);
        const double dEtaDx = (f(t, x + h, eta) - f(t, x - h, eta)) / (2 * h);
        const double dFirstDx = (f(t, x + h, first) - f(t, x - h, first)) / (2 * h);
        if (f == kLiquidEq) {
            // d(sigma)/d(beta) = -d(chi)/d(theta); d(eta)/d(beta) = chi - theta dchi/dtheta.
            EXPECT_NEAR(dSigmaDx, -dFirstDt, tol * std::abs(dFirstDt)) << c.name;
            EXPECT_NEAR(dEtaDx, f(t, x, first) - t * dFirstDt, tol * std::abs(dEtaDx)) << c.name;
        } else {
            // d(sigma)/d(chi) = d(beta)/d(theta); d(eta)/d(chi) = theta dbeta/dtheta +
            // chi dbeta/dchi.
            EXPECT_NEAR(dSigmaDx, dFirstDt, tol * std::abs(dFirstDt)) << c.name;
            EXPECT_NEAR(dEtaDx, t * dFirstDt + x * dFirstDx, tol * std::abs(dEtaDx)) << c.name;
        }
    }
}

} // namespace
} // namespace boilerfn
