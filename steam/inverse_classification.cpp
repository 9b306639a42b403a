#include "steam/inverse_classification.hpp"

#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/regions.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {

constinit thread_local SaturationState lastSatState{};

namespace {

constexpr double kBeta340 = 0.6603924635; // saturation pressure at 340 °C

// Stop tests of the solvers: absolute in theta for denseTheta and the temperature solvers
// (whose bisection first narrows the interval to kBisectionWidth), relative in beta for the
// liquid pressure.
constexpr double kDenseThetaTolerance = 0.001;
constexpr double kBisectionWidth = 0.1;
constexpr double kThetaTolerance = 0.001;
constexpr double kLiquidBetaStep = 0.1;
constexpr double kLiquidBetaTolerance = 1e-05;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Relative rounding that the property of a state at 800 °C picks up on its way from a forward
// routine to the solver (J to kJ and back, the reduced scale): at most two ulps above the
// value at theta_max computed here on the grid of pressures tested, four admitted.
constexpr double kForwardRounding = 4.0 * std::numeric_limits<double>::epsilon();

// The enthalpy or the entropy side of a (p, h) or (p, s) classification: the mode of the
// equations, the fields of lastSatState it fills and the code field of its solver.
struct PropertySide {
    int mode;
    double SaturationState::*liq;
    double SaturationState::*vap;
    double SaturationState::*liqBound;
    double SaturationState::*isochore;
    double SaturationState::*hotBound;
    std::int32_t SaturationState::*code;
};

constexpr PropertySide kEnthalpySide{
    kModeEnthalpy,
    &SaturationState::etaLiq,
    &SaturationState::etaVap,
    &SaturationState::etaLiqBound,
    &SaturationState::etaIsochore,
    &SaturationState::etaHotBound,
    &SaturationState::regionPH,
};

constexpr PropertySide kEntropySide{
    kModeEntropy,
    &SaturationState::sigmaLiq,
    &SaturationState::sigmaVap,
    &SaturationState::sigmaLiqBound,
    &SaturationState::sigmaIsochore,
    &SaturationState::sigmaHotBound,
    &SaturationState::regionPS,
};

// A chi-based equation at a saturated volume. Near the critical point the saturated-liquid
// secant can end on a step with equal residuals at isolated pressures (22.0464 MPa, for
// one) and return a non-finite volume, at which the equation still gives a finite number;
// the classification then has no saturated liquid.
template <class Isotherm>
double atVolume(double (*equation)(const Isotherm&, double, int), const Isotherm& isotherm,
                double chi, int mode) {
    return std::isfinite(chi) ? equation(isotherm, chi, mode) : kUndefined;
}

// The decision steps of the classification. Each fills its fields and tells whether q lies
// at or below its bound.
bool belowLiquidBound(double beta, double q, const PropertySide& side) {
    SaturationState& s = lastSatState;
    s.*side.liqBound = liquidEq(kThetaA, beta, side.mode);
    return q <= s.*side.liqBound;
}

bool belowIsochore(double beta, double q, const PropertySide& side) {
    SaturationState& s = lastSatState;
    s.thetaIsochore = denseTheta(kChiIso, beta);
    s.*side.isochore = denseEq(s.thetaIsochore, kChiIso, side.mode);
    return q <= s.*side.isochore;
}

// The saturated vapour at satTheta, on the isotherms of satTheta.
bool belowSaturatedVapour(Isotherms& saturated, double beta, double q, const PropertySide& side) {
    SaturationState& s = lastSatState;
    s.chiVap = chiSatVapour(saturated, beta);
    s.*side.vap = steamProperty(saturated.steam(), s.chiVap, side.mode);
    return q <= s.*side.vap;
}

bool belowHotBound(Isobar& isobar, double q, const PropertySide& side) {
    SaturationState& s = lastSatState;
    Isotherms hot(kThetaB);
    const double chi = chiInRegion(hot, isobar, regionTP(hot, isobar.beta()));
    s.*side.hotBound = steamProperty(hot.steam(), chi, side.mode);
    return q <= s.*side.hotBound;
}

// The classification of (beta, q); the saturated liquid it computes at the saturation
// temperature of beta goes to `isobar` too, for the volumes of the solver's trial states.
std::int32_t classify(Isobar& isobar, double q, const PropertySide& side) {
    SaturationState& s = lastSatState;
    const double beta = isobar.beta();
    // A NaN or infinite property, like a negative one, lies outside the formulation.
    if (!(beta >= kBetaT) || beta > kBetaMax || !(q >= 0.0) || q == kInfinity)
        return kPhNone;
    if (beta <= kBeta340) {
        s.satTheta = thetaSat(beta);
        s.chiLiq = liquidEq(s.satTheta, beta, kModeVolume);
        s.*side.liq = liquidEq(s.satTheta, beta, side.mode);
        if (q <= s.*side.liq)
            return kPhLiquid11;
        Isotherms saturated(s.satTheta);
        if (belowSaturatedVapour(saturated, beta, q, side))
            return kPhWet7;
        return belowHotBound(isobar, q, side) ? kPhSteam22 : kPhHot;
    }
    if (beta <= kBeta31) {
        if (belowLiquidBound(beta, q, side))
            return kPhLiquid12;
        s.satTheta = thetaSat(beta);
        Isotherms saturated(s.satTheta);
        s.chiLiq = chiSatLiquid(saturated, beta);
        if (s.satTheta <= kThetaS5)
            isobar.knowSaturatedLiquid(s.chiLiq);
        s.*side.liq = atVolume(denseProperty, saturated.dense(), s.chiLiq, side.mode);
        if (q <= s.*side.liq)
            return kPhDense31;
        if (belowSaturatedVapour(saturated, beta, q, side))
            return kPhWet6;
        return belowHotBound(isobar, q, side) ? kPhSteam22 : kPhHot;
    }
    if (beta <= kBeta23) {
        if (belowLiquidBound(beta, q, side))
            return kPhLiquid12;
        if (belowIsochore(beta, q, side))
            return kPhDense32;
        // Between 22.1096 and 22.1146 MPa thetaSat(beta) lies beyond the last saturation
        // zone; the saturated values are then taken at its end, theta_s5.
        s.satTheta = minValue(thetaSat(beta), kThetaS5);
        Isotherms saturated(s.satTheta);
        s.chiLiq = chiSatLiquid(saturated, beta);
        isobar.knowSaturatedLiquid(s.chiLiq);
        s.*side.liq = atVolume(steamProperty, saturated.steam(), s.chiLiq, side.mode);
        if (q <= s.*side.liq)
            return kPhSteam21;
        if (belowSaturatedVapour(saturated, beta, q, side))
            return kPhWet5;
        return belowHotBound(isobar, q, side) ? kPhSteam22 : kPhHot;
    }
    if (belowLiquidBound(beta, q, side))
        return kPhLiquid12;
    if (belowIsochore(beta, q, side))
        return kPhDense32;
    return belowHotBound(isobar, q, side) ? kPhSteam23 : kPhHot;
}

// A point of an iteration and its residual.
struct Probe {
    double x;
    double f;
};

// The start interval of the temperature solver for a single-phase code, from the bounds
// that the classification left in lastSatState. For codes 11 and 12 the property of the
// liquid at theta_t is taken as 0.
template <class Residual>
void startInterval(std::int32_t code, double q, const PropertySide& side, Residual&& r, Probe& a,
                   Probe& b) {
    const SaturationState& s = lastSatState;
    const double liq = s.*side.liq - q;
    const double liqBound = s.*side.liqBound - q;
    const double isochore = s.*side.isochore - q;
    const double hotBound = s.*side.hotBound - q;
    switch (code) {
    case kPhLiquid11:
        a = {kThetaT, -q}, b = {s.satTheta, liq};
        break;
    case kPhLiquid12:
        a = {kThetaT, -q}, b = {kThetaA, liqBound};
        break;
    case kPhDense31:
        a = {kThetaA, liqBound}, b = {s.satTheta, liq};
        break;
    case kPhDense32:
        a = {kThetaA, liqBound}, b = {s.thetaIsochore, isochore};
        break;
    case kPhSteam21:
        a = {s.thetaIsochore, isochore}, b = {s.satTheta, liq};
        break;
    case kPhSteam22:
        a = {s.satTheta, s.*side.vap - q}, b = {kThetaB, hotBound};
        break;
    case kPhSteam23:
        a = {s.thetaIsochore, isochore}, b = {kThetaB, hotBound};
        break;
    default: // kPhHot
        a = {kThetaB, hotBound}, b = {kThetaMax, r(kThetaMax)};
        break;
    }
}

// Whether regionTP, and so chiTP, puts (theta, beta) on the other side of the saturation
// line or the isochore than the code of the classification: a liquid-like code (21, 31, 32)
// with a steam volume (22, 23), or a steam code (22, 23) with a liquid-like volume (1, 21,
// 31, 32). The liquid codes take no volume; above 550 °C there is no such divide.
bool isAcrossTheDivide(std::int32_t code, double theta, Isobar& isobar) {
    const bool liquidLike = code == kPhSteam21 || code == kPhDense31 || code == kPhDense32;
    const bool steamLike = code == kPhSteam22 || code == kPhSteam23;
    if (!liquidLike && !steamLike)
        return false;
    std::int32_t tp;
    double chi;
    bool hasChi;
    if (!isobar.recall(theta, tp, chi, hasChi)) {
        tp = regionTP(theta, isobar.beta());
        isobar.remember(theta, tp, kUndefined, false);
    }
    const bool tpSteamLike = tp == kRegion22 || tp == kRegion23;
    const bool tpLiquidLike =
        tp == kRegion1 || tp == kRegion21 || tp == kRegion31 || tp == kRegion32;
    return liquidLike ? tpSteamLike : tpLiquidLike;
}

// Reduced temperature of (beta, q) for the code of the classification: bisection of the
// start interval to kBisectionWidth, then the secant to kThetaTolerance.
//
// The residual takes its volume from chiTP, which classifies (theta, beta) by itself. Next
// to the saturated and isochore ends of the start interval the fits of the saturation line
// and the isochore disagree with the classification, chiTP takes the volume of the other
// side, and the residual jumps and can change sign without a root. There the residual is
// taken as the value at the nearer end of the interval (the classification's own value).
// The secant's result is accepted when it lies in the interval and that residual changes
// sign within kThetaTolerance of it; otherwise a bracketed search on the bisected interval
// finishes to the same tolerance. A liquid interval starting at theta_t admits results up to
// kThetaTolerance below it, for the states at 0.01 °C, whose reduced temperature rounds
// below theta_t; the liquid's property there, only taken as 0 by the start interval, is
// evaluated for the bracketed search.
double solveTheta(Isobar& isobar, double q, std::int32_t code, const PropertySide& side) {
    if (isWetCode(code))
        return lastSatState.satTheta;
    if (code == kPhNone)
        return kUndefined;
    auto r = [&](double theta) { return regionProperty(theta, isobar, code, side.mode) - q; };
    Probe a{}, b{};
    startInterval(code, q, side, r, a, b);
    const Probe lo = a;
    const Probe hi = b;
    // A property above the value at theta_max by no more than the rounding of the forward
    // routines is the state at 800 °C (the difference -hi.f is exact there).
    if (code == kPhHot && hi.f < 0.0 && -hi.f <= kForwardRounding * q)
        return kThetaMax;
    for (int step = 0; step < kIterationCap; ++step) {
        const double m = (a.x + b.x) * 0.5;
        const Probe middle{m, r(m)};
        (a.f * middle.f < 0.0 ? b : a) = middle;
        if (!(absValue(b.x - a.x) > kBisectionWidth))
            break;
    }
    const SecantEnd end = secantEnd(r, a.x, a.f, b.x, b.f, kThetaTolerance, Tolerance::absolute);

    auto nearerEnd = [&](double theta) {
        return absValue(theta - lo.x) < absValue(theta - hi.x) ? lo.f : hi.f;
    };
    auto regional = [&](double theta, double f) {
        return isAcrossTheDivide(code, theta, isobar) ? nearerEnd(theta) : f;
    };
    auto rRegional = [&](double theta) {
        return isAcrossTheDivide(code, theta, isobar) ? nearerEnd(theta) : r(theta);
    };
    const double lowest = lo.x == kThetaT ? lo.x - kThetaTolerance : lo.x;
    if (end.x >= lowest && end.x <= hi.x) {
        const double fx = regional(end.x, end.fx);
        const double fPrevious = regional(end.previous, end.fPrevious);
        if (fx == 0.0 ||
            (fx * fPrevious < 0.0 && absValue(end.x - end.previous) <= kThetaTolerance))
            return end.x;
        // The residual increases with theta: its root lies below x where it is positive.
        const double towardsRoot = fx > 0.0 ? end.x - kThetaTolerance : end.x + kThetaTolerance;
        if (rRegional(towardsRoot) * fx <= 0.0)
            return end.x;
    }
    const double fa = a.x == kThetaT ? r(a.x) : regional(a.x, a.f);
    return bracketedRoot(rRegional, a.x, fa, b.x, regional(b.x, b.f), kThetaTolerance);
}

double solveAndRecord(Isobar& isobar, double q, const PropertySide& side) {
    const std::int32_t code = classify(isobar, q, side);
    lastSatState.*side.code = code;
    return solveTheta(isobar, q, code, side);
}

} // namespace

double liquidBeta(double theta, double chi, double betaS, double chiS) {
    auto f = [&](double beta) { return liquidEq(theta, beta, kModeVolume) - chi; };
    const double xb = betaS + kLiquidBetaStep;
    return secant(f, betaS, chiS - chi, xb, f(xb), kLiquidBetaTolerance, Tolerance::relative);
}

double denseResidual(double theta, double chi, double beta) {
    return denseEq(theta, chi, kModeVolume) - beta;
}

double denseTheta(double chi, double beta) {
    auto f = [&](double theta) { return denseResidual(theta, chi, beta); };
    return secant(f, kThetaS6, f(kThetaS6), kThetaB, f(kThetaB), kDenseThetaTolerance,
                  Tolerance::absolute);
}

std::int32_t regionPH(double beta, double eta) {
    Isobar isobar(beta);
    return classify(isobar, eta, kEnthalpySide);
}
std::int32_t regionPS(double beta, double sigma) {
    Isobar isobar(beta);
    return classify(isobar, sigma, kEntropySide);
}

double regionProperty(double theta, double beta, std::int32_t code, int mode) {
    Isobar isobar(beta);
    return regionProperty(theta, isobar, code, mode);
}

double regionProperty(double theta, Isobar& isobar, std::int32_t code, int mode) {
    const double beta = isobar.beta();
    if (code == kPhLiquid11 || code == kPhLiquid12)
        return liquidEq(theta, beta, mode);
    Isotherms isotherms(theta);
    switch (code) {
    case kPhSteam21:
    case kPhSteam22:
    case kPhSteam23:
        return steamProperty(isotherms.steam(), chiTP(isotherms, isobar), mode);
    case kPhDense31:
    case kPhDense32:
        return denseProperty(isotherms.dense(), chiTP(isotherms, isobar), mode);
    case kPhHot:
        return hotProperty(isotherms.hot(), chiTP(isotherms, isobar), mode);
    default:
        return kUndefined;
    }
}

double enthalpyResidual(double theta, double beta, double eta, std::int32_t code) {
    return regionProperty(theta, beta, code, kModeEnthalpy) - eta;
}

double entropyResidual(double theta, double beta, double sigma, std::int32_t code) {
    return regionProperty(theta, beta, code, kModeEntropy) - sigma;
}

double thetaPH(double beta, double eta) {
    Isobar isobar(beta);
    return thetaPH(isobar, eta);
}

double thetaPS(double beta, double sigma) {
    Isobar isobar(beta);
    return thetaPS(isobar, sigma);
}

double thetaPH(Isobar& isobar, double eta) {
    return solveAndRecord(isobar, eta, kEnthalpySide);
}

double thetaPS(Isobar& isobar, double sigma) {
    return solveAndRecord(isobar, sigma, kEntropySide);
}

std::int32_t regionTV(double theta, double chi) {
    Isotherms isotherms(theta);
    return regionTV(isotherms, chi);
}

std::int32_t regionTV(Isotherms& isotherms, double chi) {
    SaturationState& s = lastSatState;
    const double theta = isotherms.theta();
    // A volume that is not positive and finite lies outside the formulation.
    if (!(theta >= kThetaLowest) || theta > kThetaMax || !(chi > 0.0) || chi == kInfinity)
        return kTvNone;
    if (theta <= kThetaS6) {
        const bool liquidSide = theta <= kThetaA;
        s.chiLiq = chiSatLiquid(isotherms, betaSat(theta));
        if (chi <= s.chiLiq)
            return liquidSide ? kTvLiquid : kTvDense;
        s.chiVap = saturatedVapourChi(isotherms);
        if (chi <= s.chiVap)
            return liquidSide ? kTvWet7 : kTvWet6;
        return kTvSteam;
    }
    if (theta <= kThetaS5) {
        if (chi <= kChiIso)
            return kTvDense;
        s.chiLiq = chiSatLiquid(isotherms, betaSat(theta));
        if (chi <= s.chiLiq)
            return kTvSteam;
        s.chiVap = saturatedVapourChi(isotherms);
        return chi <= s.chiVap ? kTvWet5 : kTvSteam;
    }
    if (theta <= kThetaB)
        return chi <= kChiIso ? kTvDense : kTvSteam;
    return kTvHot;
}

double betaTV(double theta, double chi) {
    Isotherms isotherms(theta);
    return betaTV(isotherms, chi);
}

double betaTV(Isotherms& isotherms, double chi) {
    const double theta = isotherms.theta();
    switch (const std::int32_t code = regionTV(isotherms, chi)) {
    case kTvLiquid: // regionTV took the saturated liquid of zone 7 at betaSat(theta)
        return liquidBeta(theta, chi, betaSat(theta), lastSatState.chiLiq);
    case kTvSteam:
        return steamPressure(isotherms.steam(), chi);
    case kTvDense:
        return densePressure(isotherms.dense(), chi);
    case kTvHot:
        return hotPressure(isotherms.hot(), chi);
    default:
        return isWetCode(code) ? betaSat(theta) : kUndefined;
    }
}

} // namespace boilerfn
