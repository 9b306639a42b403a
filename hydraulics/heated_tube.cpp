// Pressure difference over a vertical, uniformly heated evaporator tube: the economiser
// length up to saturation, then the boiling length with the void fraction and friction
// multiplier of Thom; friction by the Colebrook factor of the liquid.

#include "hydraulics/heated_tube.hpp"

#include <cstdint>

#include "boilerfn/steam.hpp"
#include "hydraulics/friction.hpp"
#include "hydraulics/two_phase.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

constexpr double kGravity = 9.80665;     // m/s²
constexpr double kPi = 3.1415927;        // pi to the eight digits of the panel formulas
constexpr double kTubeRoughness = 8e-05; // m, of every evaporator tube
constexpr double kMegapascalPerPascal = 1e-06;

struct Liquid {
    double rho; // kg/m³
    double mu;  // Pa·s
};

// Water of the single-phase section at (t, p). The section is liquid by construction (its
// enthalpy is at most h′), but the (t, p) routines draw their own saturation line, apart from
// the one that the (p, h) routines and h′ use: a temperature within a few hundredths of a
// kelvin below the saturation temperature of p can lie on their vapour side. The liquid is
// then taken on the saturation line at t, whose pressure differs from p only by that
// disagreement.
Liquid singlePhaseWater(double t, double p) {
    const SteamState water = stateTP(t, p);
    const double v = water.phase == Phase::vapour ? satLiquidVolume(t) : volume(water);
    return {1.0 / v, viscosityTV(t, v)};
}

// Mean velocity in m/s of the flow Dw in kg/s of density rho through n tubes of diameter d.
double velocity(double Dw, double n, double d, double rho) {
    return Dw / (0.25 * kPi * n * (d * d) * rho);
}

} // namespace

double twoPhaseDrop(double Dw, double P1, double i1, double n, double d, double l, double H,
                    double ksi, double Q) {
    if (l <= 0.0 || H <= 0.0)
        return 0.0;
    const double hLiquid = satLiquidEnthalpy(satTemperature(P1)) * kKilojoulePerJoule;
    const double q = Q / (Dw * H); // enthalpy rise per metre of height, kJ/(kg·m)

    double singlePhaseDrop = 0.0;
    double P2 = P1; // pressure at the start of the boiling section, MPa
    double boilingHeight = H;
    double boilingLength = l;
    double i = i1; // kJ/kg
    if (i1 <= hLiquid) {
        const Liquid water = singlePhaseWater(temperaturePH(P1, i1 * kJoulePerKilojoule), P1);
        const double w = velocity(Dw, n, d, water.rho);
        const double cf = frictionPerLength(w, d, kTubeRoughness, water.rho, water.mu);
        double height = H;
        double length = l;
        if (q > 0.0) {
            const double saturationHeight = (hLiquid - i1) / q;
            height = saturationHeight < H ? saturationHeight : H;
            length = l * height / H;
            i = q * height + i1;
        }
        singlePhaseDrop =
            (cf * length + ksi) * 0.5 * (w * w) * water.rho + water.rho * kGravity * height;
        P2 = P1 - singlePhaseDrop * kMegapascalPerPascal;
        boilingHeight = H - height;
        boilingLength = l - length;
    }

    double boilingDrop = 0.0;
    if (i1 >= hLiquid || boilingHeight > 0.0) {
        const SaturatedPhases s = saturatedPhases(P2);
        const double w0 = velocity(Dw, n, d, s.rhoLiquid); // circulation velocity
        const double cf0 = frictionPerLength(w0, d, kTubeRoughness, s.rhoLiquid, s.muLiquid);
        if (q > 0.0)
            i = q * boilingHeight + i;
        const double x = drynessPH(P2, i * kJoulePerKilojoule); // at the outlet
        const double M = multiplierThomAt(x, s);
        const double K = 1.0 + x * (s.rhoLiquid / s.rhoVapour - 1.0);
        const double alpha = voidFractionThomAt(x, s);
        const double rhoMixture = (1.0 - alpha) * s.rhoLiquid + alpha * s.rhoVapour;
        boilingDrop = (cf0 * boilingLength * M + ksi * K) * 0.5 * (w0 * w0) * s.rhoLiquid +
                      rhoMixture * kGravity * boilingHeight;
    }
    return singlePhaseDrop + boilingDrop;
}

} // namespace boilerfn
