// Darcy friction factor of flow in a tube from the Colebrook equation (C. F. Colebrook,
// "Turbulent flow in pipes, with particular reference to the transition region between the
// smooth and rough pipe laws", J. Inst. Civil Eng. 11, 1939),
// 1/sqrt(lambda) = -2 log10(2.51 / (Re sqrt(lambda)) + eps / (3.71 d)), at every Reynolds
// number; and the Fanning friction factor of S. W. Churchill ("Friction-factor equation spans
// all fluid-flow regimes", Chemical Engineering 84, 1977) for the two-phase multipliers.

#include "hydraulics/friction.hpp"

#include <cmath>

#include "boilerfn/steam.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {
namespace {

// The Colebrook secant: its two start points, its stop test on the change of λ per step and
// the term that keeps its denominator from being exactly zero.
constexpr double kColebrookStart0 = 0.02;
constexpr double kColebrookStart1 = 0.021;
constexpr double kColebrookStep = 0.001;
constexpr double kColebrookGuard = 1e-20;

// A secant result is kept while its residual is below this fraction of 1/√λ. The loose stop
// test leaves residuals of up to about 2 % of 1/√λ; a secant that stalls far from the root
// leaves more than 40 %.
constexpr double kFarFromRoot = 0.1;

// Relative width of the final bracket of the safeguarded solve.
constexpr double kBracketWidth = 1e-13;

bool nearColebrookRoot(double lambda, double Re, double d, double eps) {
    return std::isfinite(lambda) && lambda > 0.0 &&
           absValue(colebrookResidual(lambda, Re, d, eps)) <= kFarFromRoot / std::sqrt(lambda);
}

// The root of the Colebrook equation, bracketed from the secant's start points by doubling
// the upper end while the root lies above it or halving the lower end while it lies below
// (the residual falls monotonically in λ), then narrowed by a safeguarded bracketed solve.
double bracketedColebrookLambda(double Re, double d, double eps) {
    auto residual = [=](double lambda) { return colebrookResidual(lambda, Re, d, eps); };
    Bracket b{kColebrookStart0, residual(kColebrookStart0), kColebrookStart1,
              residual(kColebrookStart1)};
    if (!expandBracket(residual, b, 2.0))
        return kUndefined;
    return bracketedRoot(residual, b.lo, b.fLo, b.hi, b.fHi, kBracketWidth * b.hi);
}

// λ/d for the mass flux G of saturated water at its saturation temperature t, of specific
// volume v: Re with satLiquidViscosity(t), formed on v.
double saturatedWaterFriction(double G, double d, double eps, double t, double v) {
    const double Re = G * d / viscosityTV(t, v);
    return colebrookLambda(Re, d, eps) / d;
}

} // namespace

double colebrookResidual(double lambda, double Re, double d, double eps) {
    return 1.0 / std::sqrt(lambda) +
           2.0 * std::log10(2.51 / (Re * std::sqrt(lambda)) + eps / (3.71 * d));
}

double colebrookLambda(double Re, double d, double eps) {
    // A Reynolds number that is not positive is no flow the equation describes (a negative
    // one can still give the residual a root).
    if (!(Re > 0.0))
        return kUndefined;
    auto residual = [=](double lambda) { return colebrookResidual(lambda, Re, d, eps); };
    const double lambda =
        secant(residual, kColebrookStart0, residual(kColebrookStart0), kColebrookStart1,
               residual(kColebrookStart1), kColebrookStep, Tolerance::absolute, kColebrookGuard);
    if (nearColebrookRoot(lambda, Re, d, eps))
        return lambda;
    return bracketedColebrookLambda(Re, d, eps);
}

double frictionPerLength(double w, double d, double eps, double rho, double visc) {
    const double Re = rho * w * d / visc;
    return colebrookLambda(Re, d, eps) / d;
}

double frictionPerLengthG(double G, double d, double eps, double p) {
    const double t = satTemperature(p);
    return saturatedWaterFriction(G, d, eps, t, satLiquidVolume(t));
}

double frictionPerLengthW(double w, double d, double eps, double p) {
    const double t = satTemperature(p);
    const double v = satLiquidVolume(t);
    return saturatedWaterFriction(w / v, d, eps, t, v);
}

double churchillFriction(double Re, double d, double eps) {
    const double roughness = 0.27 * eps / d;
    const double A = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / Re, 0.9) + roughness)), 16.0);
    const double B = std::pow(37530.0 / Re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / Re, 12.0) + std::pow(A + B, -1.5), 1.0 / 12.0);
}

} // namespace boilerfn
