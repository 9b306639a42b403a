// The batch routines in the lanes of one set (BOILERFN_LANE_NAMESPACE, BOILERFN_LANE_WIDTH):
// the states of an array are classified in lanes, gathered by region, and each region's
// equations and iterations evaluated on packs of its states, every lane on its own steps.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/lanes/batch_kernels.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/ph_classification.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/state.hpp"
#include "steam/steam_equation.hpp"
#include "steam/temperature_solver.hpp"
#include "steam/transport.hpp"
#include "steam/tv_classification.hpp"
#include "steam/volume_iteration.hpp"

namespace boilerfn::BOILERFN_LANE_NAMESPACE {
namespace {

using Pack = Lanes<BOILERFN_LANE_WIDTH>;
using Mask = MaskOf<Pack>;
constexpr int kWidth = Pack::size;

// States are taken in chunks of this many, classified, and gathered by region.
constexpr std::size_t kChunk = 512;

// The regions of the (t, p) classification that have lane code, in the order of their bins.
constexpr TpRegion kRegions[] = {TpRegion::liquid1, TpRegion::steam21, TpRegion::steam22,
                                 TpRegion::steam23, TpRegion::dense31, TpRegion::dense32,
                                 TpRegion::hot4};
constexpr int kRegionCount = static_cast<int>(std::size(kRegions));

int binOf(double code) {
    for (int r = 0; r < kRegionCount; ++r)
        if (code == static_cast<int>(kRegions[r]))
            return r;
    return -1;
}

// The equation terms of the isotherms of a pack's temperatures, each made on first use.
struct IsothermTerms {
    explicit IsothermTerms(Pack of) : theta(of) {}
    Pack theta;
    bool hasDense = false;
    bool hasSteam = false;
    bool hasHot = false;
    DenseIsothermOf<Pack> denseTerms;
    SteamIsothermOf<Pack> steamTerms;
    HotIsothermOf<Pack> hotTerms;

    const DenseIsothermOf<Pack>& dense() {
        if (!hasDense) {
            denseTerms = denseIsotherm(theta);
            hasDense = true;
        }
        return denseTerms;
    }
    const SteamIsothermOf<Pack>& steam() {
        if (!hasSteam) {
            steamTerms = steamIsotherm(theta);
            hasSteam = true;
        }
        return steamTerms;
    }
    const HotIsothermOf<Pack>& hot() {
        if (!hasHot) {
            hotTerms = hotIsotherm(theta);
            hasHot = true;
        }
        return hotTerms;
    }
};

// The volume starts of the states' pressures, each made on first use: the liquid at 340 °C,
// and the saturated liquid at the saturation temperature of beta (theta_s5 at most).
struct LaneStarts {
    explicit LaneStarts(Pack of) : beta(of) {}
    Pack beta;
    bool hasLiquidBound = false;
    bool hasSatLiquidStart = false;
    Pack liquidBoundChi;
    Pack satLiquidStartChi;

    Pack liquidBound() {
        if (!hasLiquidBound) {
            liquidBoundChi = liquidEq(Pack(kThetaA), beta, Property::volume);
            hasLiquidBound = true;
        }
        return liquidBoundChi;
    }
    Pack satLiquidStart() {
        if (!hasSatLiquidStart) {
            const Pack thetaS = minValue(thetaSat(beta), Pack(kThetaS5));
            IsothermTerms terms(thetaS);
            satLiquidStartChi = findSatLiquid(thetaS, beta, terms);
            hasSatLiquidStart = true;
        }
        return satLiquidStartChi;
    }
};

// The volume of states of one chi-based region, NaN in the lanes whose secant ends off the
// physical branch (the scalar routine's bracketed search takes them).
template <class Residual>
Pack volumeInRegion(TpRegion region, Pack theta, Pack beta, LaneStarts& starts, const Residual& f) {
    const SecantEndOf<Pack> end = volumeSecant(region, theta, beta, starts, f);
    const Mask on = onBranch(end, volumeBranch(region, theta, beta, starts));
    return select(on, end.x, Pack(kUndefined));
}

// chiTP of states (theta, beta) of one region, on the terms of their isotherms and the volume
// starts of their pressures: NaN where the scalar routine is to give it.
[[gnu::flatten]] Pack chiInRegion(TpRegion region, Pack theta, Pack beta, IsothermTerms& terms,
                                  LaneStarts& starts) {
    switch (region) {
    case TpRegion::liquid1:
        return liquidEq(theta, beta, Property::volume);
    case TpRegion::dense31:
    case TpRegion::dense32: {
        const DenseIsothermOf<Pack>& dense = terms.dense();
        return volumeInRegion(region, theta, beta, starts,
                              [&](Pack x) { return densePressure(dense, x) - beta; });
    }
    case TpRegion::hot4: {
        const HotIsothermOf<Pack>& hot = terms.hot();
        return volumeInRegion(region, theta, beta, starts,
                              [&](Pack x) { return hotPressure(hot, x) - beta; });
    }
    case TpRegion::steam21:
    case TpRegion::steam22:
    case TpRegion::steam23: {
        const SteamIsothermOf<Pack>& steam = terms.steam();
        return volumeInRegion(region, theta, beta, starts,
                              [&](Pack x) { return steamPressure(steam, x) - beta; });
    }
    default:
        return kUndefined;
    }
}

// The reduced property of an equation at (theta, beta) and, for a chi-based one, chi.
[[gnu::flatten]] Pack equationProperty(Equation equation, Property property, Pack theta, Pack beta,
                                       Pack chi, IsothermTerms& terms) {
    switch (equation) {
    case Equation::liquid:
        return liquidEq(theta, beta, property);
    case Equation::steam:
        return property == Property::volume ? chi : steamProperty(terms.steam(), chi, property);
    case Equation::dense:
        return property == Property::volume ? chi : denseProperty(terms.dense(), chi, property);
    case Equation::hotSteam:
        return property == Property::volume ? chi : hotProperty(terms.hot(), chi, property);
    default:
        return kUndefined;
    }
}

// The reduced property of states (theta, beta) of one region.
[[gnu::flatten]] Pack propertyInRegion(TpRegion region, Property property, Pack theta, Pack beta) {
    IsothermTerms terms(theta);
    LaneStarts starts(beta);
    const Pack chi = region == TpRegion::liquid1 ? Pack(kUndefined)
                                                 : chiInRegion(region, theta, beta, terms, starts);
    return equationProperty(equationOf(region), property, theta, beta, chi, terms);
}

// The (t, p) region codes of states (theta, beta).
[[gnu::flatten]] Pack regionCodes(Pack theta, Pack beta, IsothermTerms& terms) {
    return regionCodeTP(theta, beta,
                        [&terms] { return steamPressure(terms.steam(), Pack(kChiIso)); });
}

// chiTP of states (theta, beta) of any regions: the volume in each lane's region, by the
// scalar routine where the lanes leave it NaN.
Pack chiTP(Pack theta, Pack beta, Pack codes, IsothermTerms& terms, LaneStarts& starts) {
    Pack chi = kUndefined;
    Mask done = codes == 0.0;
    while (!all(done)) {
        int lane = 0;
        while (done[lane])
            ++lane;
        const double code = codes[lane];
        const Mask here = codes == code;
        chi = select(
            here,
            chiInRegion(static_cast<TpRegion>(static_cast<int>(code)), theta, beta, terms, starts),
            chi);
        done = done | here;
    }
    const Mask lost = (chi != chi) & (codes != 0.0);
    if (any(lost))
        for (int k = 0; k < kWidth; ++k)
            if (lost[k])
                chi.set(k, boilerfn::chiTP(theta[k], beta[k]));
    return chi;
}

// The states of a chunk gathered by region: the indices of the states of each bin.
struct Bins {
    std::array<std::array<std::uint16_t, kChunk>, kRegionCount> index;
    std::array<int, kRegionCount> count{};
};

// f(pack of the reduced variables of one bin's states) for every pack of the bin, its result
// scattered to out. The last pack is filled up with its first state.
template <class F>
void overBins(const Bins& bins, const double* theta, const double* beta, double* out, F&& f) {
    for (int r = 0; r < kRegionCount; ++r) {
        const int count = bins.count[r];
        for (int first = 0; first < count; first += kWidth) {
            Pack thetas, betas;
            for (int k = 0; k < kWidth; ++k) {
                const int i = bins.index[r][first + (first + k < count ? k : 0)];
                thetas.set(k, theta[i]);
                betas.set(k, beta[i]);
            }
            const Pack result = f(kRegions[r], thetas, betas);
            for (int k = 0; k < kWidth && first + k < count; ++k)
                out[bins.index[r][first + k]] = result[k];
        }
    }
}

// The reduced variables of (t, p) in lanes, as reducedTemperature and reducedPressure.
Pack thetaOf(Pack t) {
    return (t + kCelsiusOffset) / kCriticalTemperature;
}
Pack betaOf(Pack p) {
    return p * kPascalPerMegapascal / kCriticalPressure;
}

// The reduced variables of the (t, p) states of a chunk, and their bins; states of no
// region (and of no bin) get NaN in out.
void classifyTP(const double* t, const double* p, std::size_t n, double* theta, double* beta,
                Bins& bins, double* out) {
    for (std::size_t first = 0; first < n; first += kWidth) {
        double ts[kWidth], ps[kWidth];
        for (int k = 0; k < kWidth; ++k) {
            const std::size_t i = first + k < n ? first + k : first;
            ts[k] = t[i];
            ps[k] = p[i];
        }
        const Pack th = thetaOf(Pack::load(ts));
        const Pack be = betaOf(Pack::load(ps));
        const Pack codes =
            regionCodeTP(th, be, [&th] { return steamPressure(steamIsotherm(th), Pack(kChiIso)); });
        for (int k = 0; k < kWidth && first + k < n; ++k) {
            const std::size_t i = first + k;
            theta[i] = th[k];
            beta[i] = be[k];
            const int bin = binOf(codes[k]);
            if (bin < 0) {
                out[i] = kUndefined;
                continue;
            }
            bins.index[bin][bins.count[bin]++] = static_cast<std::uint16_t>(i);
        }
    }
}

void propertyTP(Property property, double scale, const double* t, const double* p, double* out,
                std::size_t n) {
    double theta[kChunk], beta[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        Bins bins;
        classifyTP(t + first, p + first, count, theta, beta, bins, out + first);
        overBins(bins, theta, beta, out + first, [property, scale](TpRegion r, Pack th, Pack be) {
            return propertyInRegion(r, property, th, be) * scale;
        });
    }
}

// cpTP: a forward difference of the enthalpies at t and t + 0.01 °C where the point 0.01 K
// higher lies in the state's region, a backward one from t - 0.01 °C otherwise (NaN, for the
// scalar routine, where that point lies outside the formulation).
constexpr double kCpStep = 0.01; // K

void cpTP(const double* t, const double* p, double* out, std::size_t n) {
    double h[kChunk], other[kChunk], hOther[kChunk];
    bool forward[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        propertyTP(Property::enthalpy, kEnthalpyScale, t + first, p + first, h, count);
        for (std::size_t i = 0; i < count; i += kWidth) {
            double ts[kWidth], ps[kWidth];
            for (int k = 0; k < kWidth; ++k) {
                ts[k] = t[first + (i + k < count ? i + k : i)];
                ps[k] = p[first + (i + k < count ? i + k : i)];
            }
            const Pack theta = thetaOf(Pack::load(ts));
            const Pack beta = betaOf(Pack::load(ps));
            const Pack thetaForward = theta + kCpStep / kCriticalTemperature;
            auto isochore = [](Pack th) {
                return [th] { return steamPressure(steamIsotherm(th), Pack(kChiIso)); };
            };
            const Mask same = regionCodeTP(theta, beta, isochore(theta)) ==
                              regionCodeTP(thetaForward, beta, isochore(thetaForward));
            for (int k = 0; k < kWidth && i + k < count; ++k) {
                forward[i + k] = same[k];
                other[i + k] = same[k] ? ts[k] + kCpStep : ts[k] - kCpStep;
            }
        }
        propertyTP(Property::enthalpy, kEnthalpyScale, other, p + first, hOther, count);
        for (std::size_t i = 0; i < count; ++i)
            out[first + i] =
                forward[i] ? (hOther[i] - h[i]) / kCpStep : (h[i] - hOther[i]) / kCpStep;
    }
}

// ---- Temperature from (p, h) and (p, s) ----------------------------------------------------

// The trial states of the temperature solver in lanes: the residual of the region's equation
// at the (t, p) volume, and the side of the divide of the (t, p) state. The volume starts of
// the pressures, and the (t, p) regions of the last trial temperatures, are kept.
struct LaneTrials {
    LaneTrials(PhRegion of, Property q, Pack pressures, Pack qs)
        : region(of), property(q), beta(pressures), q(qs), starts(pressures) {}
    PhRegion region;
    Property property;
    Pack beta;
    Pack q;
    LaneStarts starts;
    bool hasCodes = false;
    Pack codesTheta;
    Pack codes;

    // The (t, p) region codes at theta, on the terms of its isotherms.
    Pack codesAt(Pack theta, IsothermTerms& terms) {
        if (!hasCodes || !all(sameBits(theta, codesTheta))) {
            codes = regionCodes(theta, beta, terms);
            codesTheta = theta;
            hasCodes = true;
        }
        return codes;
    }
    Pack residual(Pack theta) {
        IsothermTerms terms(theta);
        const Equation equation = equationOf(region);
        const Pack chi = equation == Equation::liquid
                             ? Pack(kUndefined)
                             : chiTP(theta, beta, codesAt(theta, terms), terms, starts);
        return equationProperty(equation, property, theta, beta, chi, terms) - q;
    }
    Mask acrossTheDivide(Pack theta) {
        const bool liquidLike = region == PhRegion::steam21 || region == PhRegion::dense31 ||
                                region == PhRegion::dense32;
        const bool steamLike = region == PhRegion::steam22 || region == PhRegion::steam23;
        if (!liquidLike && !steamLike)
            return false;
        IsothermTerms terms(theta);
        const Pack at = codesAt(theta, terms);
        auto is = [&at](TpRegion r) { return at == static_cast<int>(r); };
        if (liquidLike)
            return is(TpRegion::steam22) | is(TpRegion::steam23);
        return is(TpRegion::liquid1) | is(TpRegion::steam21) | is(TpRegion::dense31) |
               is(TpRegion::dense32);
    }
};

// The single-phase regions of the (p, h) and (p, s) classification, in the order of their bins.
constexpr PhRegion kPhRegions[] = {PhRegion::liquid11, PhRegion::liquid12, PhRegion::steam21,
                                   PhRegion::steam22,  PhRegion::steam23,  PhRegion::dense31,
                                   PhRegion::dense32,  PhRegion::hot4};

// The class of one lane's state into a pack of classes.
void setLane(PhClassOf<Pack>& pack, int lane, const PhClass& c) {
    pack.region = c.region;
    pack.property = c.property;
    pack.satTheta.set(lane, c.satTheta);
    pack.chiLiquid.set(lane, c.chiLiquid);
    pack.chiVapour.set(lane, c.chiVapour);
    pack.liquid.set(lane, c.liquid);
    pack.vapour.set(lane, c.vapour);
    pack.liquidBound.set(lane, c.liquidBound);
    pack.thetaIsochore.set(lane, c.thetaIsochore);
    pack.isochore.set(lane, c.isochore);
    pack.hotBound.set(lane, c.hotBound);
}

// The single-phase regions whose states thetaFrom solves in lanes. Region 21 is solved state
// by state beside its classification: there the lanes' volume secants differ so much in
// length (lane efficiency 0.72) that a pack costs as much per state as the scalar solve.
constexpr PhRegion kLaneSolvedRegions[] = {
    PhRegion::liquid11, PhRegion::liquid12, PhRegion::steam22, PhRegion::steam23,
    PhRegion::dense31,  PhRegion::dense32,  PhRegion::hot4};

// The reduced temperature of (p, q), q in the unit of scale per reduced unit of the property
// (J/kg of enthalpy, J/(kg·K) of entropy), as thetaPH and thetaPS: classified state by state,
// the single-phase states of kLaneSolvedRegions solved in lanes by region, NaN where the
// solver's secant ends off a root. Returns the classes in `classes`.
void thetaFrom(Property property, double scale, const double* p, const double* q, double* theta,
               std::size_t n, PhClass* classes, double* beta, double* reduced) {
    std::array<std::array<std::uint16_t, kChunk>, std::size(kLaneSolvedRegions)> index;
    std::array<int, std::size(kLaneSolvedRegions)> count{};
    for (std::size_t i = 0; i < n; ++i) {
        beta[i] = reducedPressure(p[i]);
        // A negative q lies outside the formulation; its sign is tested as given, since a
        // denormal one scales to -0, which would pass as 0.
        reduced[i] = q[i] < 0.0 ? kUndefined : q[i] / scale;
        const PhSolution solution =
            classOfSolvedIn(beta[i], reduced[i], property, PhRegion::steam21);
        classes[i] = solution.c;
        const PhRegion region = classes[i].region;
        theta[i] = isWet(region) ? classes[i].satTheta : solution.theta;
        for (std::size_t r = 0; r < std::size(kLaneSolvedRegions); ++r)
            if (region == kLaneSolvedRegions[r])
                index[r][count[r]++] = static_cast<std::uint16_t>(i);
    }
    for (std::size_t r = 0; r < std::size(kLaneSolvedRegions); ++r) {
        for (int first = 0; first < count[r]; first += kWidth) {
            PhClassOf<Pack> c;
            Pack betas, qs;
            for (int k = 0; k < kWidth; ++k) {
                const int i = index[r][first + (first + k < count[r] ? k : 0)];
                setLane(c, k, classes[i]);
                betas.set(k, beta[i]);
                qs.set(k, reduced[i]);
            }
            LaneTrials trials(kLaneSolvedRegions[r], property, betas, qs);
            const SolverRun<Pack> run = solveOnePhase(c, qs, trials);
            const Pack solved = select(run.onRoot, run.theta, Pack(kUndefined));
            for (int k = 0; k < kWidth && first + k < count[r]; ++k)
                theta[index[r][first + k]] = solved[k];
        }
    }
}

// The temperature of (p, q) in °C.
void temperatureFrom(Property property, double scale, const double* p, const double* q, double* out,
                     std::size_t n) {
    PhClass classes[kChunk];
    double theta[kChunk], beta[kChunk], reduced[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        thetaFrom(property, scale, p + first, q + first, theta, count, classes, beta, reduced);
        for (std::size_t i = 0; i < count; ++i)
            out[first + i] = theta[i] * kCriticalTemperature - kCelsiusOffset;
    }
}

// The property `wanted` of (p, q) in the unit of wantedScale, as the (p, h) and (p, s) routines
// give it: of one phase at the point of the solved temperature (the (t, p) volume there),
// of wet steam the saturated ends of its class mixed by the dryness of q between them.
void propertyFrom(Property given, double givenScale, Property wanted, double wantedScale,
                  const double* p, const double* q, double* out, std::size_t n) {
    constexpr PhRegion kWet[] = {PhRegion::wet5, PhRegion::wet6, PhRegion::wet7};
    PhClass classes[kChunk];
    double theta[kChunk], beta[kChunk], reduced[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        thetaFrom(given, givenScale, p + first, q + first, theta, count, classes, beta, reduced);
        std::array<std::array<std::uint16_t, kChunk>, std::size(kPhRegions) + 3> index;
        std::array<int, std::size(kPhRegions) + 3> counts{};
        for (std::size_t i = 0; i < count; ++i) {
            out[first + i] = kUndefined;
            for (std::size_t r = 0; r < counts.size(); ++r)
                if (classes[i].region ==
                    (r < std::size(kPhRegions) ? kPhRegions[r] : kWet[r - std::size(kPhRegions)]))
                    index[r][counts[r]++] = static_cast<std::uint16_t>(i);
        }
        for (std::size_t r = 0; r < counts.size(); ++r) {
            const PhRegion region =
                r < std::size(kPhRegions) ? kPhRegions[r] : kWet[r - std::size(kPhRegions)];
            for (int at = 0; at < counts[r]; at += kWidth) {
                PhClassOf<Pack> c;
                Pack th, be, qs;
                for (int k = 0; k < kWidth; ++k) {
                    const int i = index[r][at + (at + k < counts[r] ? k : 0)];
                    setLane(c, k, classes[i]);
                    th.set(k, theta[i]);
                    be.set(k, beta[i]);
                    qs.set(k, reduced[i]);
                }
                IsothermTerms terms(th);
                Pack value;
                if (!isWet(region)) {
                    const Equation equation = equationOf(region);
                    LaneStarts starts(be);
                    const Pack chi = equation == Equation::liquid
                                         ? Pack(kUndefined)
                                         : chiTP(th, be, regionCodes(th, be, terms), terms, starts);
                    value = equation != Equation::liquid && wanted == Property::volume
                                ? chi
                                : equationProperty(equation, wanted, th, be, chi, terms);
                    value = value * wantedScale;
                } else {
                    const Pack x = (qs - c.liquid) / (c.vapour - c.liquid);
                    if (wanted == Property::volume) {
                        value = (c.chiLiquid + x * (c.chiVapour - c.chiLiquid)) * wantedScale;
                    } else {
                        const Equation liquidEquation = liquidEquationOf(region);
                        const Pack liquid =
                            equationProperty(liquidEquation, wanted, th, be, c.chiLiquid, terms);
                        const Pack vapour =
                            equationProperty(Equation::steam, wanted, th, be, c.chiVapour, terms);
                        value = (liquid + x * (vapour - liquid)) * wantedScale;
                    }
                }
                for (int k = 0; k < kWidth && at + k < counts[r]; ++k)
                    out[first + index[r][at + k]] = value[k];
            }
        }
    }
}

void entropyPH(const double* p, const double* h, double* out, std::size_t n) {
    propertyFrom(Property::enthalpy, kEnthalpyScale, Property::entropy, kEntropyScale, p, h, out,
                 n);
}
void volumePH(const double* p, const double* h, double* out, std::size_t n) {
    propertyFrom(Property::enthalpy, kEnthalpyScale, Property::volume, kCriticalVolume, p, h, out,
                 n);
}
void enthalpyPS(const double* p, const double* s, double* out, std::size_t n) {
    propertyFrom(Property::entropy, kEntropyScale, Property::enthalpy, kEnthalpyScale, p, s, out,
                 n);
}
void volumePS(const double* p, const double* s, double* out, std::size_t n) {
    propertyFrom(Property::entropy, kEntropyScale, Property::volume, kCriticalVolume, p, s, out, n);
}

void temperaturePH(const double* p, const double* h, double* out, std::size_t n) {
    temperatureFrom(Property::enthalpy, kEnthalpyScale, p, h, out, n);
}
void temperaturePS(const double* p, const double* s, double* out, std::size_t n) {
    temperatureFrom(Property::entropy, kEntropyScale, p, s, out, n);
}

// ---- Pressure from (t, v) -------------------------------------------------------------------

// The reduced pressure of (theta, chi), as betaTV: the (t, v) classification by the saturated
// volumes of theta, then the liquid's secant, the saturation pressure or the pressure of the
// region's equation.
[[gnu::flatten]] Pack betaTV(Pack theta, Pack chi) {
    const Mask inside = (theta >= kThetaLowest) & (!(theta > kThetaMax)) & (chi > 0.0) &
                        (chi != std::numeric_limits<double>::infinity());
    const Mask belowZone5 = inside & (theta <= kThetaS6);
    const Mask liquidSide = theta <= kThetaA;
    const Mask zone5 = inside & (!(theta <= kThetaS6)) & (theta <= kThetaS5);
    const Mask belowHot = inside & (!(theta <= kThetaS5)) & (theta <= kThetaB);
    const Mask hot = inside & (!(theta <= kThetaB));
    const Mask isochoreDense = (zone5 | belowHot) & (chi <= kChiIso);
    const Mask withSaturation = belowZone5 | (zone5 & (!(chi <= kChiIso)));
    Pack betaS = kUndefined;
    Pack chiLiquid = kUndefined;
    const Pack th = select(withSaturation, theta, Pack(kUndefined));
    IsothermTerms terms(th);
    if (any(withSaturation)) {
        betaS = betaSat(th);
        chiLiquid = findSatLiquid(th, betaS, terms);
    }
    const Mask upToLiquid = withSaturation & (chi <= chiLiquid);
    const Mask liquid = upToLiquid & belowZone5 & liquidSide;
    const Mask beyondLiquid = withSaturation & (!(chi <= chiLiquid));
    Pack chiVapour = kUndefined;
    if (any(beyondLiquid)) {
        const Pack thV = select(beyondLiquid, theta, Pack(kUndefined));
        IsothermTerms vapourTerms(thV);
        chiVapour = findSatVapour(thV, select(beyondLiquid, betaS, Pack(kUndefined)), vapourTerms,
                                  [&] { return chiLiquid; });
    }
    const Mask wet = beyondLiquid & (chi <= chiVapour);
    const Mask dense = isochoreDense | (upToLiquid & belowZone5 & (!liquidSide));
    const Mask steam = inside & (!hot) & (!liquid) & (!dense) & (!wet);
    Pack beta = select(wet, betaS, Pack(kUndefined));
    if (any(liquid))
        beta = select(liquid,
                      liquidBeta(theta, select(liquid, chi, Pack(kUndefined)), betaS, chiLiquid),
                      beta);
    if (any(dense))
        beta = select(dense, densePressure(denseIsotherm(theta), chi), beta);
    if (any(steam))
        beta = select(steam, steamPressure(steamIsotherm(theta), chi), beta);
    if (any(hot))
        beta = select(hot, hotPressure(hotIsotherm(theta), chi), beta);
    return beta;
}

// The pressure of (t, v) in MPa, as pressureTV.
void pressureTV(const double* t, const double* v, double* out, std::size_t n) {
    for (std::size_t first = 0; first < n; first += kWidth) {
        double ts[kWidth], vs[kWidth];
        for (int k = 0; k < kWidth; ++k) {
            const std::size_t i = first + k < n ? first + k : first;
            ts[k] = t[i];
            vs[k] = v[i];
        }
        const Pack beta = betaTV(thetaOf(Pack::load(ts)), Pack::load(vs) / kCriticalVolume);
        const Pack p = beta * kCriticalPressure / kPascalPerMegapascal;
        for (int k = 0; k < kWidth && first + k < n; ++k)
            out[first + k] = p[k];
    }
}

// ---- Viscosity and conductivity ---------------------------------------------------------------

// f(pack) over n states, from packs of the arrays; the last pack is filled up with the first
// of its states.
template <int arity, class F>
void overPacks(const double* const* in, double* out, std::size_t n, F&& f) {
    for (std::size_t first = 0; first < n; first += kWidth) {
        Pack x[arity];
        for (int a = 0; a < arity; ++a) {
            double lanes[kWidth];
            for (int k = 0; k < kWidth; ++k)
                lanes[k] = in[a][first + k < n ? first + k : first];
            x[a] = Pack::load(lanes);
        }
        const Pack result = f(x);
        for (int k = 0; k < kWidth && first + k < n; ++k)
            out[first + k] = result[k];
    }
}

void viscosityTP(const double* t, const double* p, double* out, std::size_t n) {
    double v[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        propertyTP(Property::volume, kCriticalVolume, t + first, p + first, v, count);
        const double* in[] = {t + first, v};
        overPacks<2>(in, out + first, count,
                     [](const Pack* x) { return dynamicViscosity(x[0], x[1]); });
    }
}

// conductivityTP: the volume v of (t, p), the slope of the pressure along the isochore from
// pressureTV(t, v), forward unless the point 0.1 K higher lies above 800 °C, and the density
// step from p, forward unless it lands outside the formulation or across the saturation
// line (the state's side of it, betaSat at theta).
constexpr double kTemperatureStep = 0.1; // K

void conductivityTP(const double* t, const double* p, double* out, std::size_t n) {
    double v[kChunk], p0[kChunk], other[kChunk], p1[kChunk], step[kChunk], q[kChunk], w[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        const double* ts = t + first;
        const double* ps = p + first;
        propertyTP(Property::volume, kCriticalVolume, ts, ps, v, count);
        pressureTV(ts, v, p0, count);
        for (std::size_t i = 0; i < count; ++i)
            other[i] = reducedTemperature(ts[i] + kTemperatureStep) <= kThetaMax
                           ? ts[i] + kTemperatureStep
                           : ts[i] - kTemperatureStep;
        pressureTV(other, v, p1, count);
        for (std::size_t i = 0; i < count; ++i) {
            const double deltaP = other[i] > ts[i] ? p1[i] - p0[i] : p0[i] - p1[i];
            step[i] = deltaP;
            q[i] = ps[i] + deltaP;
        }
        // Whether the forward density step keeps its phase, in packs.
        const double* in[] = {ts, ps, q};
        double keeps[kChunk];
        overPacks<3>(in, keeps, count, [](const Pack* x) {
            const Pack theta = thetaOf(x[0]);
            const Pack beta = betaOf(x[1]);
            const Pack betaQ = betaOf(x[2]);
            IsothermTerms terms(theta);
            const Mask inside = regionCodes(theta, betaQ, terms) != 0.0;
            const Mask saturated =
                (theta >= kThetaLowest) & (!(theta > kThetaMax)) & (theta <= kThetaS5);
            Mask sameSide = true;
            if (any(inside & saturated)) {
                const Pack betaS = betaSat(select(inside & saturated, theta, Pack(kUndefined)));
                sameSide = (!saturated) | ((beta <= betaS) == (betaQ <= betaS));
            }
            return select(inside & sameSide, Pack(1.0), Pack(0.0));
        });
        for (std::size_t i = 0; i < count; ++i) {
            const double deltaP = step[i];
            step[i] = keeps[i] != 0.0 ? deltaP : -deltaP;
            q[i] = ps[i] + step[i];
            p1[i] = deltaP; // the pressure change along the isochore
        }
        propertyTP(Property::volume, kCriticalVolume, ts, q, w, count);
        const double* parts[] = {ts, v, p1, step, w};
        overPacks<5>(parts, out + first, count, [](const Pack* x) {
            using namespace transport_terms;
            const Pack tt = x[0], vv = x[1], deltaP = x[2], dp = x[3], ww = x[4];
            const Pack vBar = vv / kReducingVolume;
            const Pack densityDerivative =
                (1.0 / (ww / kReducingVolume) - 1.0 / vBar) / (dp / kReducingPressure);
            const Pack slope =
                (deltaP / kReducingPressure) / (kTemperatureStep / kReducingTemperature);
            return backgroundConductivity(tt, vv) +
                   criticalEnhancement(tt, vv, slope, densityDerivative, dynamicViscosity(tt, vv));
        });
    }
}

// ---- The saturation line ----------------------------------------------------------------------

void satPressure(const double* t, double* out, std::size_t n) {
    const double* in[] = {t};
    overPacks<1>(in, out, n, [](const Pack* x) {
        return betaSat(thetaOf(x[0])) * kCriticalPressure / kPascalPerMegapascal;
    });
}
void satTemperature(const double* p, double* out, std::size_t n) {
    const double* in[] = {p};
    overPacks<1>(in, out, n, [](const Pack* x) {
        return thetaSat(betaOf(x[0])) * kCriticalTemperature + -kCelsiusOffset;
    });
}

void volumeTP(const double* t, const double* p, double* out, std::size_t n) {
    propertyTP(Property::volume, kCriticalVolume, t, p, out, n);
}
void enthalpyTP(const double* t, const double* p, double* out, std::size_t n) {
    propertyTP(Property::enthalpy, kEnthalpyScale, t, p, out, n);
}
void entropyTP(const double* t, const double* p, double* out, std::size_t n) {
    propertyTP(Property::entropy, kEntropyScale, t, p, out, n);
}

constexpr BatchKernels kernels() {
    BatchKernels k;
    k.satPressure = satPressure;
    k.satTemperature = satTemperature;
    k.volumeTP = volumeTP;
    k.enthalpyTP = enthalpyTP;
    k.entropyTP = entropyTP;
    k.cpTP = cpTP;
    k.temperaturePH = temperaturePH;
    k.temperaturePS = temperaturePS;
    k.entropyPH = entropyPH;
    k.volumePH = volumePH;
    k.enthalpyPS = enthalpyPS;
    k.volumePS = volumePS;
    k.pressureTV = pressureTV;
    k.viscosityTP = viscosityTP;
    k.conductivityTP = conductivityTP;
    return k;
}

} // namespace

extern const BatchKernels kBatchKernels = kernels();

} // namespace boilerfn::BOILERFN_LANE_NAMESPACE
