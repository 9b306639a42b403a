// Emissivity of the flue gas, 1 - exp(-k s), with the absorption coefficient k of the
// triatomic gases (water vapour and carbon dioxide) and, for solid fuels, of the fly ash; and
// the radiative coefficient of the flue gas to a wall, sigma0 0.85 emis T^3 (1 - theta^4) /
// (1 - theta), with theta the ratio of the absolute wall and gas temperatures.

#include "heat/radiation.hpp"

#include <cmath>

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// The Stefan-Boltzmann constant times the wall emissivity 0.85, W/(m²·K⁴).
constexpr double kWallEmissivity = 0.85;
constexpr double kRadiationConstant = kStefanBoltzmann * kWallEmissivity;
static_assert(kRadiationConstant == 4.8194999999999996e-08);
constexpr double kGasPressure = 1.0;      // bar, fixed
constexpr double kAshParticleSize = 13.0; // mean fly-ash particle diameter, µm
constexpr double kOneThird = 1.0 / 3.0;

} // namespace

double gasEmissivity(double tg, double f, double s, const double* fuel) {
    if (fuelKind(fuel) == FuelKind::undefined)
        return kUndefined;
    return gasEmissivityOf(tg, s, fluegasComposition(f, fuel));
}

double gasEmissivityOf(double tg, double s, const FluegasComposition& gas) {
    const FuelKind kind = gas.kind;
    if (kind == FuelKind::undefined)
        return kUndefined;
    const double t = tg + kRadiationKelvinOffset;
    const double rH2O = fluegasShare(gas.h2o, gas);
    const double rTriatomic = fluegasShare(gas.co2, gas) + rH2O;
    const double gasAbsorption =
        ((0.78 + 1.6 * rH2O) / std::sqrt(kGasPressure * rTriatomic * s) - 0.1) *
        (1.0 - 0.00037 * t) * rTriatomic;
    double k = gasAbsorption;
    if (kind == FuelKind::solid) {
        const double mu = gas.ashConcentration;
        k = gasAbsorption +
            5590.0 * mu / std::pow(t * t * kAshParticleSize * kAshParticleSize, kOneThird);
    }
    return 1.0 - std::exp(-k * kGasPressure * s);
}

double alphaRadiation(double tg, double tsurf, double emis) {
    const double t = tg + kRadiationKelvinOffset;
    const double theta = (tsurf + kRadiationKelvinOffset) / t;
    return kRadiationConstant * emis * powInt(t, 3) * (1.0 - powInt(theta, 4)) / (1.0 - theta);
}

} // namespace boilerfn
