#include "gas/mean_heat_capacity.hpp"

#include "gas/polynomial.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// Cubic in the absolute temperature T [K] of a gas's specific heat per kilogram,
// J/(kg·K), and the gas's density at normal conditions, kg/m³.
struct GasCubic {
    double d3;
    double d2;
    double d1;
    double d0;
    double density;
};

// The densities are the molar masses, kg/kmol, over the molar volumes at normal conditions,
// m³/kmol (the real-gas volumes of carbon dioxide and oxygen, the ideal 22.4 of the others).
constexpr GasCubic kCO2{5.8576e-08, -0.00032833, 0.70181, 647.48, 44.01 / 22.26};
constexpr GasCubic kN2{-3.3472e-08, 0.00012784, -0.053981, 1043.5, 28.016 / 22.4};
constexpr GasCubic kO2{-1.3947e-09, -2.1869e-05, 0.158, 870.61, 32.0 / 22.39};
constexpr GasCubic kH2O{-7.2523e-08, 0.000277, 0.00019232, 1834.3, 18.0162 / 22.4};
static_assert(kCO2.density == 1.9770889487870618 && kN2.density == 1.2507142857142857 &&
              kO2.density == 1.4292094685127288 && kH2O.density == 0.8042946428571429);

// Polynomial of the ash's specific heat in t [°C], in kcal/(kg·K), highest power first.
constexpr double kAshPolynomial[6] = {
    -7.1330819e-18, -2.0249676e-14, 1.7199313e-10, -2.6438212e-07, 0.00017788785, 0.17661723,
};
constexpr double kJoulePerKilocalorie = 4187.0;

// Specific heat per normal cubic metre, J/(m³·K), at t [°C].
double perNormalCubicMetre(const GasCubic& gas, double t) {
    const double T = t + kCelsiusOffset;
    return (((gas.d3 * T + gas.d2) * T + gas.d1) * T + gas.d0) * gas.density;
}

} // namespace

double meanCpCO2(double t) {
    return perNormalCubicMetre(kCO2, t);
}
double meanCpN2(double t) {
    return perNormalCubicMetre(kN2, t);
}
double meanCpO2(double t) {
    return perNormalCubicMetre(kO2, t);
}
double meanCpH2O(double t) {
    return perNormalCubicMetre(kH2O, t);
}

double meanCpAir(double t) {
    return kAirO2 * meanCpO2(t) + kAirN2 * meanCpN2(t) + kAirMoisture * meanCpH2O(t);
}

double airEnthalpy(double tg) {
    return meanCpAir(tg) * tg * kKilojoulePerJoule;
}

double meanCpAsh(double t) {
    return hornerPolynomial(kAshPolynomial, t) * kJoulePerKilocalorie;
}

} // namespace boilerfn
