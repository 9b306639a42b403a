// Overall heat-transfer coefficient of a regenerative rotary air heater: the gas-side and
// air-side coefficients of the heating elements, weighted by the sectors of the rotor.

#include "heat/air_heater.hpp"

#include <cmath>

#include "combustion/fuel_model.hpp"
#include "heat/convection.hpp"

namespace boilerfn {
namespace {

constexpr double kNormalTemperature = 273.0; // K, of the normal volumes
constexpr double kSealingSectors = 2.0;      // sectors open to neither stream
constexpr double kGasSectors = 7.0;
constexpr double kAirSectors = 4.0;

// Side coefficient share · A λ Re^0.8 Pr^0.4 / deff of the heating elements.
double elementCoefficient(double share, double A, double conductivity, double re, double pr,
                          double deff) {
    return share * A * conductivity * std::pow(re, 0.8) * std::pow(pr, 0.4) / deff;
}

} // namespace

double airHeaterCoefficient(double tair, double tg, double fair, double f, double B, double Psi,
                            double nGas, double nAir, double deff, double A, double FL,
                            const double* fuel) {
    const double gasShare = nGas / (nGas + nAir + kSealingSectors);
    const double airShare = nAir / (nGas + nAir + kSealingSectors);

    const FluegasComposition fluegas = fluegasComposition(f, fuel);
    const double gasVelocity =
        fluegas.total * B * (tg + kNormalTemperature) / (FL * gasShare * kNormalTemperature);
    const GasProperties gas = fluegasProperties(tg, fluegasShare(fluegas.h2o, fluegas));
    const double gasRe = gasVelocity * deff / gas.viscosity;
    const double gasAlpha =
        elementCoefficient(gasShare, A, gas.conductivity, gasRe, gas.prandtl, deff);

    const double airVelocity = theoreticalAir(fuel) * B * fair * (tair + kNormalTemperature) /
                               (FL * airShare * kNormalTemperature);
    const GasProperties air = airProperties(tair);
    const double airRe = airVelocity * deff / air.viscosity;
    const double airAlpha =
        elementCoefficient(airShare, A, air.conductivity, airRe, air.prandtl, deff);

    return Psi / (1.0 / gasAlpha + 1.0 / airAlpha);
}

double rotaryAirHeaterCoefficient(double tair, double tg, double fair, double f, double B,
                                  double Psi, double deff, double A, double FL,
                                  const double* fuel) {
    return airHeaterCoefficient(tair, tg, fair, f, B, Psi, kGasSectors, kAirSectors, deff, A, FL,
                                fuel);
}

} // namespace boilerfn
