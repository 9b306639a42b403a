#include "steam/regions.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"

namespace boilerfn {
namespace {

// clang-format off

// chiVapourGuess: rows c(0)..c(3), each T(i,0)..T(i,5) of a polynomial in 1/theta.
constexpr double kVapourGuess[24] = {
    3.84319,   -12.01737, 11.62933,  -2.32442,  -1.94789,  0.7527841,
    -53.96937, 152.9724,  -156.2124, 63.77667,  -4.75184,  -1.997394,
    -77.0981,  313.5063,  -503.6067, 399.1567,  -156.3135, 24.24687,
    -1.797136, 7.604213,  -13.68941, 9.961583,  -4.42932,  0.8853863,
};

// clang-format on

constexpr double kGuessGasConstant = 0.46151; // R in kJ/(kg K)
constexpr double kGuessScale = 0.10833;       // pc vc / Tc in kJ/(kg K)

// Bounds of the saturated-liquid search in zone 6 (densities 0.61 and 0.43 g/cm3).
constexpr double kZone6Lowest = 0.5169085173501577;
constexpr double kZone6Highest = 0.7338170347003155;
constexpr double kZone6Step = 0.01;
// Bisection bracket of the saturated liquid in zone 5.
constexpr double kZone5Lowest = 0.7338170347003155;
constexpr double kZone5Highest = 0.9927444794952681;
// Lowest start point of the saturated-vapour secant.
constexpr double kVapourLowest = 0.9928502772870662;

// Start points of chiTP for code 4.
constexpr double kHotStart = 1.3706625;
constexpr double kHotStartSpan = 0.5; // divided by beta
// Width of the bracket above the isochore that a code-32 start falls back to.
constexpr double kIsochoreBracket = 0.01;
// Smallest volume of the falling branch of the hot-steam isotherms: their pressure peaks at
// chi = 0.56 to 0.59 (above 129 MPa) and falls on both sides.
constexpr double kHotBranchLowest = 0.6;
// Where the secant on a hot-steam isotherm is lost. Of 2.6 million runs that it ends on the
// branch (every region-4 state of the user functions' range, and the trial states of the
// inverse solvers), none went more than 1 step without a new smallest residual while its
// residuals had one sign, nor more than 11 steps at all, and none took more than 18 steps;
// a lost run creeps on one side of the root until its cap.
constexpr SecantStall kHotSecantStall{6, 24};
// Steps of the search for the physical root when the literal iteration misses it.
constexpr double kRootSearchStep = 1.01;
constexpr int kRootSearchStride = 8;        // steps probed ahead at most
constexpr double kRootBracketWidth = 1e-12; // relative

// Relative tolerances of the iterations.
constexpr double kSatLiquidTolerance = 0.0001;
constexpr double kZone5BisectionWidth = 0.0001;
constexpr double kZone5SecantTolerance = 1e-05;
constexpr double kSatVapourTolerance = 0.0001;
constexpr double kVolumeTolerance = 1e-05;

bool belowFormulation(double theta) {
    return !(theta >= kThetaLowest);
}

// Saturated liquid in zone 6: step outwards from an estimate in both directions until the
// residual changes sign, then a secant from the two points around the change.
double chiSatLiquidZone6(Isotherms& isotherms, double betaS) {
    const DenseIsotherm& isotherm = isotherms.dense();
    auto f = [&isotherm, betaS](double chi) { return densePressure(isotherm, chi) - betaS; };
    double c = 0.5 * std::exp((isotherms.theta() - 1.01) / 0.023) + 0.48;
    c = minValue(c, kZone6Highest);
    c = maxValue(c, kZone6Lowest);
    double lo = c;
    double up = c;
    double fLo = f(c);
    double fUp = fLo;
    double previousUp = up; // the last two distinct upper points
    double fPreviousUp = fUp;
    double firstLower = kUndefined;
    double fFirstLower = kUndefined;
    while (!(lo <= kZone6Lowest && up >= kZone6Highest)) {
        const double down = maxValue(lo - kZone6Step, kZone6Lowest);
        if (down != lo) {
            const double fDown = f(down);
            if (fDown * fLo < 0.0)
                return secant(f, down, fDown, lo, fLo, kSatLiquidTolerance, Tolerance::relative);
            if (std::isnan(firstLower)) {
                firstLower = down;
                fFirstLower = fDown;
            }
            lo = down;
            fLo = fDown;
        }
        const double next = minValue(up + kZone6Step, kZone6Highest);
        if (next != up) {
            const double fNext = f(next);
            if (fUp * fNext < 0.0)
                return secant(f, up, fUp, next, fNext, kSatLiquidTolerance, Tolerance::relative);
            previousUp = up;
            fPreviousUp = fUp;
            up = next;
            fUp = fNext;
        }
    }
    // No sign change in the bracket: the root lies above it, and the secant extrapolates
    // from the last two upper points. Where the estimate was clipped to the upper end those
    // coincide, and the first lower point takes the place of the earlier one.
    if (previousUp == up)
        return secant(f, firstLower, fFirstLower, up, fUp, kSatLiquidTolerance,
                      Tolerance::relative);
    return secant(f, previousUp, fPreviousUp, up, fUp, kSatLiquidTolerance, Tolerance::relative);
}

// Saturated liquid in zone 5: bisection on steamEq between the isochore and the highest
// saturated-liquid volume, then a secant.
double chiSatLiquidZone5(Isotherms& isotherms, double betaS) {
    const SteamIsotherm& isotherm = isotherms.steam();
    auto f = [&isotherm, betaS](double chi) { return steamPressure(isotherm, chi) - betaS; };
    double a = kZone5Lowest;
    double b = kZone5Highest;
    double fa = f(a);
    double fb = f(b);
    do {
        const double m = (b + a) * 0.5;
        const double fm = f(m);
        if (fb * fm < 0.0) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
    } while (absValue(a - b) > kZone5BisectionWidth);
    return secant(f, b, fb, a, fa, kZone5SecantTolerance, Tolerance::relative);
}

// Start points a, b of the volume iteration of a region code, their residuals and the
// relative width to which a bisection narrows them first (0: no bisection).
struct VolumeStart {
    double a;
    double fa;
    double b;
    double fb;
    double width;
};

// Whether two intervals are the same to the bit, residuals included (NaN ones too).
bool sameInterval(const VolumeStart& x, const VolumeStart& y) {
    auto same = [](double u, double v) {
        return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
    };
    return same(x.a, y.a) && same(x.fa, y.fa) && same(x.b, y.b) && same(x.fb, y.fb);
}

template <class Residual>
VolumeStart volumeStart(double theta, Isobar& isobar, std::int32_t code, const Residual& f) {
    const double beta = isobar.beta();
    VolumeStart s{};
    switch (code) {
    case kRegion21:
        s.a = kChiIso;
        s.b = isobar.saturatedLiquid();
        s.width = 0.0001;
        break;
    case kRegion22:
        s.a = chiVapourGuess(beta, theta);
        s.b = s.a + 0.1;
        s.width = 0.1;
        break;
    case kRegion23:
        s.a = kChiIso;
        s.b = 1.0 / (beta * beta) + kChiIso;
        break;
    case kRegion31:
        s.a = isobar.liquidBound();
        s.b = isobar.saturatedLiquid();
        s.width = 0.0001;
        break;
    case kRegion32:
        s.a = isobar.liquidBound();
        s.b = kChiIso;
        s.width = 0.001;
        s.fa = f(s.a);
        s.fb = f(s.b);
        // Halve towards a until the residual is no longer positive. Just below 371.35 °C the
        // root can lie above the isochore; once a halving no longer moves b, the start
        // brackets the root just above the isochore instead.
        for (int step = 0; s.fb > 0.0; ++step) {
            const double halved = (s.a + s.b) * 0.5;
            if (halved == s.b || step == kIterationCap) {
                s.a = kChiIso;
                s.b = kChiIso + kIsochoreBracket;
                s.fa = f(s.a);
                s.fb = f(s.b);
                break;
            }
            s.b = halved;
            s.fb = f(s.b);
        }
        return s;
    default: // kRegion4
        s.a = kHotStart;
        s.b = kHotStartSpan / beta + kHotStart;
        break;
    }
    s.fa = f(s.a);
    s.fb = f(s.b);
    return s;
}

// Physical branch of a region's isotherm: the liquid-like regions take the smallest root of
// their equation above `start`, not above `limit`; the vapour-like ones the largest root
// below `start`, not below `limit`. The pressure falls with chi along either branch.
struct VolumeBranch {
    bool liquid;
    double start;
    double limit;
};

VolumeBranch volumeBranch(double theta, Isobar& isobar, std::int32_t code) {
    const double beta = isobar.beta();
    switch (code) {
    case kRegion21:
        return {true, kChiIso, kZone5Highest};
    case kRegion31:
    case kRegion32:
        return {true, isobar.liquidBound(), kChiIso + kIsochoreBracket};
    case kRegion4:
        return {false, kGasFactor * theta / beta,
                kHotBranchLowest}; // steam lies below K theta / beta
    default:                       // kRegion22, kRegion23
        return {false, kGasFactor * theta / beta, kChiIso};
    }
}

// Whether a secant run ended on a root of the branch: within its limit, on a falling part of
// the isotherm and within the iteration's tolerance of the root (the step that a further
// secant step would take). The two end points of the run give the slope.
bool onBranch(const SecantEnd& end, const VolumeBranch& branch) {
    const bool withinLimit = branch.liquid ? end.x <= branch.limit : end.x >= branch.limit;
    if (!withinLimit || !(end.x > 0.0) || !std::isfinite(end.fx))
        return false;
    if (end.fx == 0.0)
        return true;
    const double slope = (end.fx - end.fPrevious) / (end.x - end.previous);
    return slope < 0.0 && absValue(end.fx / slope) <= kVolumeTolerance * end.x;
}

// The root of the branch by a bracketed search: from its start, step by 1 % towards the
// root (after moving back where the start lies on the wrong side) until the residual
// changes sign, then a safeguarded root within that step. NaN when the branch has no root
// before its limit.
//
// The steps are x, x * towards, (x * towards) * towards, ... as the plain stepping forms
// them. The residual is probed a stride of up to kRootSearchStride of them ahead, the stride
// doubling from one while its sign holds; where it has changed, the first step with the
// changed sign is found by halving the stride. Along the branch the residual changes sign
// once between the start and the root, so that is the step the plain stepping stops at.
template <class Residual> double branchRoot(const Residual& f, const VolumeBranch& branch) {
    // Liquid side: positive residual below the root; vapour side: negative above it.
    const double towards = branch.liquid ? kRootSearchStep : 1.0 / kRootSearchStep;
    const double sign = branch.liquid ? 1.0 : -1.0;
    auto beyondLimit = [&](double x) {
        return branch.liquid ? x > branch.limit : x < branch.limit;
    };
    auto stepsFrom = [towards](double x, int n) {
        for (int i = 0; i < n; ++i)
            x *= towards;
        return x;
    };
    double x = branch.start;
    double fx = f(x);
    int step = 0;
    for (; !(sign * fx > 0.0) && step < kIterationCap; ++step) {
        x /= towards;
        fx = f(x);
    }
    int stride = 1;
    while (step < kIterationCap) {
        if (beyondLimit(x))
            return kUndefined;
        // The probe: `stride` steps ahead, or the first step beyond the limit before that,
        // from which the plain stepping would go no further.
        int n = minValue(stride, kIterationCap - step);
        double probe = x;
        for (int i = 1; i <= n; ++i) {
            probe *= towards;
            if (beyondLimit(probe) && i < n) {
                n = i;
                break;
            }
        }
        const double fProbe = f(probe);
        if (sign * fProbe > 0.0) {
            x = probe;
            fx = fProbe;
            step += n;
            stride = minValue(2 * stride, kRootSearchStride);
            continue;
        }
        // The sign has changed within the n steps: the first step that has it.
        int good = 0;
        double fGood = fx;
        int bad = n;
        double fBad = fProbe;
        while (bad - good > 1) {
            const int middle = (good + bad) / 2;
            const double fMiddle = f(stepsFrom(x, middle));
            if (sign * fMiddle > 0.0) {
                good = middle;
                fGood = fMiddle;
            } else {
                bad = middle;
                fBad = fMiddle;
            }
        }
        const double low = stepsFrom(x, good);
        return bracketedRoot(f, low, fGood, stepsFrom(low, 1), fBad, kRootBracketWidth * low);
    }
    return kUndefined;
}

// Volume of a state of a chi-based region from its pressure residual f along the isotherm:
// the start points of the code, a bisection where the code has one and the secant; a result
// off the physical branch is replaced by the branch's root.
template <class Residual>
double solveVolume(double theta, Isobar& isobar, std::int32_t code, const Residual& f) {
    VolumeStart s = volumeStart(theta, isobar, code, f);
    if (s.width > 0.0) {
        int step = 0;
        do {
            const VolumeStart before = s;
            const double m = (s.a + s.b) * 0.5;
            const double fm = f(m);
            if (s.fa * fm < 0.0) {
                s.b = m;
                s.fb = fm;
            } else {
                s.a = m;
                s.fa = fm;
            }
            // A step that leaves the interval as it was (an infinite end is its own midpoint)
            // leaves every further one so too: the loop would only repeat it to its cap.
            if (sameInterval(before, s))
                break;
        } while (absValue((s.b - s.a) / s.a) > s.width && ++step < kIterationCap);
    }
    const SecantStall stall = code == kRegion4 ? kHotSecantStall : SecantStall{};
    const SecantEnd end =
        secantEnd(f, s.a, s.fa, s.b, s.fb, kVolumeTolerance, Tolerance::relative, 0.0, stall);
    const VolumeBranch branch = volumeBranch(theta, isobar, code);
    if (onBranch(end, branch))
        return end.x;
    return branchRoot(f, branch);
}

} // namespace

// Above 22.1096 MPa the saturation temperature of beta lies beyond zone 5; the saturated
// liquid is then taken at the highest saturation temperature handled. Below that (code 31
// lies below 21.39 MPa) the minimum is thetaSat(beta) itself.
double Isobar::saturatedLiquid() {
    if (!hasSaturatedLiquid_)
        knowSaturatedLiquid(chiSatLiquid(minValue(thetaSat(beta_), kThetaS5), beta_));
    return saturatedLiquid_;
}

double Isobar::liquidBound() {
    if (!hasLiquidBound_) {
        liquidBound_ = liquidEq(kThetaA, beta_, kModeVolume);
        hasLiquidBound_ = true;
    }
    return liquidBound_;
}

void Isobar::knowSaturatedLiquid(double chi) {
    saturatedLiquid_ = chi;
    hasSaturatedLiquid_ = true;
}

bool Isobar::recall(double theta, std::int32_t& code, double& chi, bool& hasChi) const {
    for (int i = 0; i < keptCount_; ++i)
        if (kept_[i].theta == theta) {
            code = kept_[i].code;
            chi = kept_[i].chi;
            hasChi = kept_[i].hasChi;
            return true;
        }
    return false;
}

void Isobar::remember(double theta, std::int32_t code, double chi, bool hasChi) {
    for (int i = 0; i < keptCount_; ++i)
        if (kept_[i].theta == theta) {
            kept_[i] = {theta, code, chi, hasChi};
            return;
        }
    kept_[nextKept_] = {theta, code, chi, hasChi};
    nextKept_ = (nextKept_ + 1) % kKept;
    keptCount_ = keptCount_ < kKept ? keptCount_ + 1 : kKept;
}

std::int32_t satZone(double theta) {
    if (belowFormulation(theta) || theta > kThetaMax)
        return kZoneNone;
    if (theta <= kThetaA)
        return kZone7;
    if (theta <= kThetaS6)
        return kZone6;
    if (theta <= kThetaS5)
        return kZone5;
    return kZoneNone;
}

std::int32_t regionTP(double theta, double beta) {
    Isotherms isotherms(theta);
    return regionTP(isotherms, beta);
}

std::int32_t regionTP(Isotherms& isotherms, double beta) {
    const double theta = isotherms.theta();
    if (belowFormulation(theta) || theta > kThetaMax || !(beta >= kBetaT) || beta > kBetaMax)
        return kRegionNone;
    if (theta <= kThetaA)
        return betaSat(theta) < beta ? kRegion1 : kRegion22;
    if (theta <= kThetaS6) {
        if (betaSat(theta) >= beta)
            return kRegion22;
        return beta <= kBeta31 ? kRegion31 : kRegion32;
    }
    if (theta <= kThetaB) {
        if (isotherms.isochorePressure() < beta)
            return kRegion32;
        if (beta > kBeta23)
            return kRegion23;
        if (theta >= kThetaS5)
            return kRegion22;
        return betaSat(theta) >= beta ? kRegion22 : kRegion21;
    }
    return kRegion4;
}

double chiVapourGuess(double beta, double theta) {
    double c[4];
    for (int i = 0; i < 4; ++i) {
        const double* row = kVapourGuess + 6 * i;
        c[i] = row[0];
        for (int j = 1; j < 6; ++j)
            c[i] = c[i] / theta + row[j];
    }
    const double s = ((4.0 * c[0] * beta + 3.0 * c[1]) * beta + 2.0 * c[2]) * beta + c[3];
    return theta / beta * kGuessGasConstant / kGuessScale + s;
}

double chiSatLiquid(double theta, double betaS) {
    Isotherms isotherms(theta);
    return chiSatLiquid(isotherms, betaS);
}

double chiSatLiquid(Isotherms& isotherms, double betaS) {
    Isotherms::KeptVolume& kept = isotherms.satLiquid;
    if (kept.known && kept.betaS == betaS)
        return kept.chi;
    const double theta = isotherms.theta();
    double chi;
    switch (satZone(theta)) {
    case kZone7:
        chi = liquidEq(theta, betaS, kModeVolume);
        break;
    case kZone6:
        chi = chiSatLiquidZone6(isotherms, betaS);
        break;
    case kZone5:
        chi = chiSatLiquidZone5(isotherms, betaS);
        break;
    default:
        chi = kUndefined;
        break;
    }
    kept = {true, betaS, chi};
    return chi;
}

double chiSatVapour(double theta, double betaS) {
    Isotherms isotherms(theta);
    return chiSatVapour(isotherms, betaS);
}

double chiSatVapour(Isotherms& isotherms, double betaS) {
    return chiSatVapourEnd(isotherms, betaS).x;
}

SecantEnd chiSatVapourEnd(Isotherms& isotherms, double betaS) {
    const double theta = isotherms.theta();
    if (satZone(theta) == kZoneNone)
        return {kUndefined, kUndefined, kUndefined, kUndefined};
    const SteamIsotherm& isotherm = isotherms.steam();
    auto f = [&isotherm, betaS](double chi) { return steamPressure(isotherm, chi) - betaS; };
    const double g = chiVapourGuess(betaS, theta);
    const double xa = maxValue(g - g * 0.05, kVapourLowest);
    return secantEnd(f, xa, f(xa), g, f(g), kSatVapourTolerance, Tolerance::relative);
}

double pressureResidual(double chi, double theta, double beta, std::int32_t code) {
    switch (code) {
    case kRegion21:
    case kRegion22:
    case kRegion23:
        return steamEq(theta, chi, kModeVolume) - beta;
    case kRegion31:
    case kRegion32:
        return denseEq(theta, chi, kModeVolume) - beta;
    case kRegion4:
        return hotSteamEq(theta, chi, kModeVolume) - beta;
    default:
        return kUndefined;
    }
}

double chiTP(double theta, double beta) {
    Isotherms isotherms(theta);
    Isobar isobar(beta);
    return chiInRegion(isotherms, isobar, regionTP(isotherms, beta));
}

double chiTP(Isotherms& isotherms, Isobar& isobar) {
    const double theta = isotherms.theta();
    std::int32_t code;
    double chi;
    bool hasChi;
    const bool known = isobar.recall(theta, code, chi, hasChi);
    if (known && hasChi)
        return chi;
    if (!known)
        code = regionTP(isotherms, isobar.beta());
    chi = chiInRegion(isotherms, isobar, code);
    isobar.remember(theta, code, chi, true);
    return chi;
}

double chiInRegion(Isotherms& isotherms, Isobar& isobar, std::int32_t code) {
    const double theta = isotherms.theta();
    const double beta = isobar.beta();
    switch (code) {
    case kRegion1:
        return liquidEq(theta, beta, kModeVolume);
    case kRegion21:
    case kRegion22:
    case kRegion23: {
        // The iterations of codes 21 and 23 start on the isochore, whose pressure the
        // classification has taken.
        const SteamIsotherm& isotherm = isotherms.steam();
        return solveVolume(theta, isobar, code, [&isotherms, &isotherm, beta](double chi) {
            return (chi == kChiIso ? isotherms.isochorePressure() : steamPressure(isotherm, chi)) -
                   beta;
        });
    }
    case kRegion31:
    case kRegion32: {
        const DenseIsotherm& isotherm = isotherms.dense();
        return solveVolume(theta, isobar, code, [&isotherm, beta](double chi) {
            return densePressure(isotherm, chi) - beta;
        });
    }
    case kRegion4: {
        const HotIsotherm& isotherm = isotherms.hot();
        return solveVolume(theta, isobar, code, [&isotherm, beta](double chi) {
            return hotPressure(isotherm, chi) - beta;
        });
    }
    default:
        return kUndefined;
    }
}

} // namespace boilerfn
