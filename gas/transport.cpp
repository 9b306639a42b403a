/*
 * Evaluates fitted formulas for air and flue-gas properties, with polynomials in t for viscosity
 * and conductivity and closed expressions for the Prandtl numbers. The functions share no mutable
 * state. The correction factors are meant to multiply the reference flue-gas value, taken at the
 * same t where they depend on it, as fluegasProperties does.
 */
#include "gas/transport.hpp"

#include <cmath>

#include "gas/polynomial.hpp"

namespace boilerfn {
namespace {

// Polynomial coefficients in t [°C], highest power first.
constexpr double kAirViscosity[5] = {
    2.3531342e-17, -5.6219934e-14, 1.1379092e-10, 8.6303219e-08, 1.3334426e-05,
};
constexpr double kGasViscosity[5] = {
    8.2038929e-18, -4.0384652e-14, 1.1242939e-10, 7.4345639e-08, 1.222359e-05,
};
// Conductivities in kcal/(m·h·K); 1.163 converts them to W/(m·K).
constexpr double kAirConductivity[5] = {
    -1.0448614e-15, 7.3307439e-12, -2.2533805e-08, 6.4300069e-05, 0.021049487,
};
// The array length sets the degree, since hornerPolynomial deduces it: three entries make a
// quadratic.
constexpr double kGasConductivity[3] = {1.4915302e-09, 7.2610926e-05, 0.019640869};
constexpr double kWattPerKilocaloriePerHour = 1.163;

} // namespace

double airKinematicViscosity(double t) {
    return hornerPolynomial(kAirViscosity, t);
}

double gasKinematicViscosity(double t) {
    return hornerPolynomial(kGasViscosity, t);
}

double airConductivity(double t) {
    return hornerPolynomial(kAirConductivity, t) * kWattPerKilocaloriePerHour;
}

double gasConductivity(double t) {
    return hornerPolynomial(kGasConductivity, t) * kWattPerKilocaloriePerHour;
}

double gasPrandtlCorrection(double r) {
    return std::exp(0.59867 * r) * 0.9363;
}

double gasConductivityCorrection(double t, double r) {
    // At r = 0.1065 the logarithm vanishes and the temperature drops out, leaving about 0.998.
    return 0.955 * std::pow(r / 0.07, 0.1053) -
           0.097142 * std::log(r / 0.1065) * std::exp(-0.0027909 * t);
}

double gasViscosityCorrection(double t, double r) {
    const double L = std::log(r / 0.0082);
    // The radicand is non-negative only while |L| is at most about 3.753, which sets both limits
    // of r around 0.0082; beyond them the NaN spreads into any viscosity multiplied by this
    // factor.
    const double S = std::sqrt(0.04721 - 0.0033514 * std::pow(L, 2.0));
    const double A = (0.1665 - S) * std::exp(-0.0022565 * t);
    return (1.0975 + 0.042343 * std::log(r)) - A;
}

double airPrandtl(double t) {
    return 2.73e-05 * t + 0.69;
}

// The exponent is -0.053189 (not -0.0053189): the exponential term dies away above 100 °C.
double gasPrandtl(double t) {
    return 0.085 * std::exp(-0.053189 * t) + (0.678 - 9.881e-05 * t);
}

} // namespace boilerfn
