// Convective heat-transfer coefficients by the cross-flow and tube-flow correlations of boiler
// thermal design: Nu = C c_z c_s Re^m Pr^0.33 across in-line (m = 0.65) and staggered
// (m = 0.6) tube banks, with the factors c_z of the number of rows and c_s of the tube
// arrangement, and the tube-flow correlation Nu = 0.023 Re^0.8 Pr^0.4 along tubes, on the
// properties of flue gas (with the water-vapour corrections), air, or water and steam.

#include "heat/convection.hpp"

#include <cmath>

#include "boilerfn/steam.hpp"
#include "gas/transport.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// The Dittus-Boelter form 0.023 (λ / d) Re^0.8 Pr^0.4 of turbulent flow in a tube.
double tubeFlowCoefficient(double conductivity, double d, double re, double pr) {
    return 0.023 * (conductivity / d) * std::pow(re, 0.8) * std::pow(pr, 0.4);
}

// Arrangement factor of an in-line bank at the relative pitches sigma1, sigma2.
double inlineArrangementFactor(double sigma1, double sigma2) {
    if (sigma2 >= 2.0 || sigma1 <= 1.5)
        return 1.0;
    const double limited = sigma1 > 3.0 ? 3.0 : sigma1;
    return powInt(1.0 + (2.0 * limited - 3.0) * powInt(1.0 - 0.5 * sigma2, 3), -2);
}

// Row factor of an in-line bank of z2 rows.
double inlineRowFactor(double z2) {
    return z2 < 10.0 ? 0.91 + 0.0125 * (z2 - 2.0) : 1.0;
}

// Arrangement factor of a staggered bank at phi = (sigma1 - 1) / (sigma2' - 1).
double staggeredArrangementFactor(double phi, double sigma1) {
    if (phi > 0.1 && phi <= 1.7)
        return 0.34 * std::pow(phi, 0.1);
    if (phi > 1.7 && phi <= 4.5)
        return sigma1 >= 3.0 ? 0.34 * std::pow(phi, 0.1) : 0.275 * std::pow(phi, 0.5);
    return 1.0;
}

// Row factor of a staggered bank of z2 rows.
double staggeredRowFactor(double z2, double sigma1) {
    if (z2 >= 10.0)
        return 1.0;
    return sigma1 < 3.0 ? 3.12 * std::pow(z2, 0.05) - 2.5 : 4.0 * std::pow(z2, 0.02) - 3.2;
}

double staggeredBankCoefficient(const GasProperties& gas, double vel, double dz, double s1,
                                double s2, double z2) {
    const double sigma1 = s1 / dz;
    const double sigma2 = s2 / dz;
    const double diagonal = std::sqrt(0.25 * (sigma1 * sigma1) + sigma2 * sigma2);
    const double phi = (sigma1 - 1.0) / (diagonal - 1.0);
    const double re = vel * dz / gas.viscosity;
    return staggeredRowFactor(z2, sigma1) * staggeredArrangementFactor(phi, sigma1) *
           (gas.conductivity / dz) * std::pow(re, 0.6) * std::pow(gas.prandtl, 0.33);
}

} // namespace

GasProperties fluegasProperties(double tg, double r) {
    return {gasKinematicViscosity(tg) * gasViscosityCorrection(tg, r),
            gasPrandtl(tg) * gasPrandtlCorrection(r),
            gasConductivity(tg) * gasConductivityCorrection(tg, r)};
}

GasProperties airProperties(double tair) {
    return {airKinematicViscosity(tair), airPrandtl(tair), airConductivity(tair)};
}

double alphaConvInline(double tg, double vel, double r, double dz, double s1, double s2,
                       double z2) {
    const GasProperties gas = fluegasProperties(tg, r);
    const double re = vel * dz / gas.viscosity;
    const double cz = inlineRowFactor(z2);
    const double cs = inlineArrangementFactor(s1 / dz, s2 / dz);
    return 0.2 * cz * cs * (gas.conductivity / dz) * std::pow(re, 0.65) *
           std::pow(gas.prandtl, 0.33);
}

double alphaConvStaggered(double tg, double vel, double r, double dz, double s1, double s2,
                          double z2) {
    return staggeredBankCoefficient(fluegasProperties(tg, r), vel, dz, s1, s2, z2);
}

double alphaConvStaggeredAir(double tair, double vel, double dz, double s1, double s2, double z2) {
    return staggeredBankCoefficient(airProperties(tair), vel, dz, s1, s2, z2);
}

double alphaConvGasInTube(double tg, double vel, double r, double dw) {
    const GasProperties gas = fluegasProperties(tg, r);
    return tubeFlowCoefficient(gas.conductivity, dw, vel * dw / gas.viscosity, gas.prandtl);
}

double alphaConvWater(double t, double p, double vel, double dw) {
    // A NaN velocity or diameter leaves the coefficient without a value, whatever the water.
    if (std::isnan(vel) || std::isnan(dw))
        return kUndefined;
    // The properties of one (t, p) state: volumeTP, viscosityTP (on the volume already found),
    // conductivityTP and cpTP.
    const SteamState water = stateTP(t, p);
    const double v = volume(water);
    const double mu = viscosityTV(t, v);
    const double lambda = conductivity(water);
    const double pr = cp(water) * mu / lambda;
    const double re = vel * dw / (v * mu);
    return tubeFlowCoefficient(lambda, dw, re, pr);
}

} // namespace boilerfn
