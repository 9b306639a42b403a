// Saturated water-steam flow in a tube: the homogeneous volumetric vapour fraction; the void
// fraction and the friction multiplier of J. R. S. Thom ("Prediction of pressure drop during
// forced circulation boiling of water", Int. J. Heat Mass Transfer 7, 1964); the friction
// multipliers after Awada and after L. Friedel (1979, with the Churchill friction factor of
// the phases); and the void fraction, multiplier and frictional gradient of the VDI method
// (VDI Heat Atlas), with the Lockhart-Martinelli parameter X_tt in its separated-flow regime.
// The surface tension of water is the IAPWS correlation 0.2358 tau^1.256 (1 - 0.625 tau).

#include "hydraulics/two_phase.hpp"

#include <cmath>

#include "boilerfn/steam.hpp"
#include "hydraulics/friction.hpp"

namespace boilerfn {
namespace {

constexpr double kGravityVdi = 9.81;                  // m/s², in the VDI Froude number
constexpr double kGravityFriedel = 9.80665;           // m/s², in Friedel's Froude number
constexpr double kCelsiusOffsetFriedel = 273.0;       // K at 0 °C in Friedel's surface tension
constexpr double kCriticalTemperatureIapws = 647.096; // K

// Bounds of y between the separated-flow, transition and homogeneous regimes of the VDI
// void fraction.
constexpr double kVdiSeparatedBound = 500.0;
constexpr double kVdiHomogeneousBound = 10000.0;

// Dryness-ratio powers of the VDI correlations.
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kFiveThirds = 5.0 / 3.0;
constexpr double kOneThird = 1.0 / 3.0;

// Surface tension of water in N/m at the saturation temperature t in °C (IAPWS form).
double surfaceTension(double t) {
    const double tau = 1.0 - (t + kCelsiusOffsetFriedel) / kCriticalTemperatureIapws;
    return 0.2358 * std::pow(tau, 1.256) * (1.0 - 0.625 * tau);
}

// VDI void fraction in the separated-flow regime c < y <= 500, after the
// Lockhart-Martinelli parameter X_tt.
double vdiSeparatedVoidFraction(double eps, double x, const SaturatedPhases& s) {
    const double viscosityRatio = s.muLiquid / s.muVapour;
    const double L = std::log(viscosityRatio);
    const double E = std::exp((1.1 - 0.08534 * L) * std::log(eps) + (2.0 - 0.1335 * L));
    const double Xtt = std::pow((1.0 - x) / x, 0.875) * std::pow(viscosityRatio, 0.125) *
                       std::pow(s.rhoVapour / s.rhoLiquid, 0.5);
    const double Z = Xtt / (1.0 + Xtt);
    return 1.0 - std::pow(1.0 / (1.0 / (E * E * E) + 1.0 / (Z * Z * Z)), kOneThird);
}

} // namespace

VdiFlowPattern vdiFlowPattern(double G, double d, double x, const SaturatedPhases& s) {
    const double scaledFlux = G * x / s.rhoLiquid; // so that Fr = (G x)² / (ρ′ ρ″ g d)
    const double Fr = scaledFlux * scaledFlux * s.rhoLiquid / (s.rhoVapour * kGravityVdi * d);
    const double X = (1.0 - x) * s.rhoVapour / (x * s.rhoLiquid);
    const double rootFr = std::sqrt(Fr);
    return {X, 1.0 / X, 12.0 * rootFr / (1.0 + rootFr / 7.0)};
}

// The viscosities are those of satLiquidViscosity and satVapourViscosity, on the volumes
// already found.
SaturatedPhases saturatedPhases(double p) {
    const double t = satTemperature(p);
    const double vLiquid = satLiquidVolume(t);
    const double vVapour = satVapourVolume(t);
    return {t, 1.0 / vLiquid, 1.0 / vVapour, viscosityTV(t, vLiquid), viscosityTV(t, vVapour)};
}

double volumetricFractionAt(double x, const SaturatedPhases& s) {
    return 1.0 / (1.0 + (1.0 / x - 1.0) * s.rhoVapour / s.rhoLiquid);
}

double voidFractionThomAt(double x, const SaturatedPhases& s) {
    return 1.0 /
           (1.0 + 1.0 * std::pow((1.0 - x) / x, 1.0) * std::pow(s.rhoVapour / s.rhoLiquid, 0.89) *
                      std::pow(s.muLiquid / s.muVapour, 0.18));
}

double multiplierThomAt(double x, const SaturatedPhases& s) {
    return (1.0 - x) / (1.0 - voidFractionThomAt(x, s));
}

double voidFractionVDIAt(double G, double d, double eps, double x, const SaturatedPhases& s) {
    const VdiFlowPattern f = vdiFlowPattern(G, d, x, s);
    if (f.y <= f.c) {
        const double P = std::pow(f.X, kTwoThirds);
        return (1.0 - (11.0 + 30.4 / P) / (60.0 * (1.0 + 1.6 / P) * (1.0 + 3.2 / P))) / (1.0 + f.X);
    }
    if (f.y <= kVdiSeparatedBound)
        return vdiSeparatedVoidFraction(eps, x, s);
    if (f.y <= kVdiHomogeneousBound)
        return 1.0 - 464.0 * std::pow(f.X, kFiveThirds);
    return 1.0 - f.X / (1.0 + f.X);
}

double multiplierAwadaAt(double G, double d, double eps, double x, const SaturatedPhases& s) {
    const double muMixture = 1.0 / ((1.0 - x) / s.muLiquid + x / s.muVapour);
    const double ReLiquid = G * d / s.muLiquid;
    const double ReMixture = G * d / muMixture;
    return (1.0 + x * (s.rhoLiquid - s.rhoVapour) / s.rhoVapour) *
           churchillFriction(ReMixture, d, eps) / churchillFriction(ReLiquid, d, eps);
}

double multiplierFriedelAt(double G, double d, double eps, double x, const SaturatedPhases& s) {
    const double rhoHomogeneous = 1.0 / ((1.0 - x) / s.rhoLiquid + x / s.rhoVapour);
    const double sigma = surfaceTension(s.t);
    const double Fr = G * G / (kGravityFriedel * d * (rhoHomogeneous * rhoHomogeneous));
    const double We = G * G * d / (rhoHomogeneous * sigma);
    const double fLiquid = churchillFriction(G * d / s.muLiquid, d, eps);
    const double fVapour = churchillFriction(G * d / s.muVapour, d, eps);
    const double densityRatio = s.rhoLiquid / s.rhoVapour;
    const double viscosityRatio = s.muVapour / s.muLiquid;
    const double E = (1.0 - x) * (1.0 - x) + x * x * densityRatio * (fVapour / fLiquid);
    const double F = std::pow(x, 0.78) * std::pow(1.0 - x, 0.224);
    const double H = std::pow(densityRatio, 0.91) * std::pow(viscosityRatio, 0.19) *
                     std::pow(1.0 - viscosityRatio, 0.7);
    return E + 3.24 * F * H / (std::pow(Fr, 0.045) * std::pow(We, 0.035));
}

double multiplierVDIAt(double G, double d, double x, const SaturatedPhases& s) {
    const VdiFlowPattern f = vdiFlowPattern(G, d, x, s);
    if (f.y > f.c)
        return kVdiNotApplicable;
    double R;
    if (f.X < 0.4) {
        R = 1.0 + 0.09 * f.X;
    } else {
        const double P = std::pow(f.X, kTwoThirds);
        R = 1.0 / (1.0 - (1.0 + 2.97 / P) / (6.0 * (1.0 + 1.83 / P) * (1.0 + 3.43 / P)));
    }
    const double b = (s.rhoLiquid / s.rhoVapour - 1.0) * x;
    return (1.0 + b) * (1.0 - (R - 1.0) * b);
}

double frictionGradientVDIAt(double G, double d, double eps, double x, const SaturatedPhases& s) {
    const double multiplier = multiplierVDIAt(G, d, x, s);
    const double muMixture = s.muLiquid * (1.0 - (1.0 - s.muVapour / s.muLiquid) * x);
    const double lambda = colebrookLambda(G * d / muMixture, d, eps);
    return lambda * G * G / (s.rhoLiquid * 2.0 * d) * multiplier;
}

double volumetricFraction(double x, double p) {
    return volumetricFractionAt(x, saturatedPhases(p));
}

double voidFractionThom(double x, double p) {
    return voidFractionThomAt(x, saturatedPhases(p));
}

double multiplierThom(double x, double p) {
    return multiplierThomAt(x, saturatedPhases(p));
}

double voidFractionVDI(double G, double d, double eps, double p, double x) {
    return voidFractionVDIAt(G, d, eps, x, saturatedPhases(p));
}

double multiplierAwada(double G, double d, double eps, double x, double p) {
    return multiplierAwadaAt(G, d, eps, x, saturatedPhases(p));
}

double multiplierFriedel(double G, double d, double eps, double x, double p) {
    return multiplierFriedelAt(G, d, eps, x, saturatedPhases(p));
}

double multiplierVDI(double G, double d, double p, double x) {
    return multiplierVDIAt(G, d, x, saturatedPhases(p));
}

double frictionGradientVDI(double G, double d, double eps, double p, double x) {
    return frictionGradientVDIAt(G, d, eps, x, saturatedPhases(p));
}

} // namespace boilerfn
