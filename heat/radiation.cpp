#include "heat/radiation.hpp"

#include <cmath>

#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// Stefan-Boltzmann constant 5.67e-08 W/(m²·K⁴) times the wall emissivity 0.85, as stored.
constexpr double kRadiationConstant = 4.8194999999999996e-08;

} // namespace

double alphaRadiation(double tg, double tsurf, double emis) {
    const double t = tg + kRadiationKelvinOffset;
    const double theta = (tsurf + kRadiationKelvinOffset) / t;
    return kRadiationConstant * emis * powInt(t, 3) * (1.0 - powInt(theta, 4)) / (1.0 - theta);
}

} // namespace boilerfn
