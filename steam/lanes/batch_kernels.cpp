// The batch routines in the lanes of one set (BOILERFN_LANE_NAMESPACE, BOILERFN_LANE_WIDTH):
// the states of an array are classified in lanes, gathered by region, and each region's
// equations and iterations evaluated on packs of its states, every lane on its own steps.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/lanes/batch_kernels.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/region_tp.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"
#include "steam/steam_equation.hpp"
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
    DenseIsothermOf<Pack> denseTerms;
    SteamIsothermOf<Pack> steamTerms;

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

// The reduced property of states (theta, beta) of one region.
[[gnu::flatten]] Pack propertyInRegion(TpRegion region, Property property, Pack theta, Pack beta) {
    if (region == TpRegion::liquid1)
        return liquidEq(theta, beta, property);
    LaneStarts starts(beta);
    switch (region) {
    case TpRegion::dense31:
    case TpRegion::dense32: {
        const DenseIsothermOf<Pack> dense = denseIsotherm(theta);
        const Pack chi = volumeInRegion(region, theta, beta, starts,
                                        [&](Pack x) { return densePressure(dense, x) - beta; });
        return property == Property::volume ? chi : denseProperty(dense, chi, property);
    }
    case TpRegion::hot4: {
        const HotIsothermOf<Pack> hot = hotIsotherm(theta);
        const Pack chi = volumeInRegion(region, theta, beta, starts,
                                        [&](Pack x) { return hotPressure(hot, x) - beta; });
        return property == Property::volume ? chi : hotProperty(hot, chi, property);
    }
    default: { // TpRegion::steam21, steam22, steam23
        const SteamIsothermOf<Pack> steam = steamIsotherm(theta);
        const Pack chi = volumeInRegion(region, theta, beta, starts,
                                        [&](Pack x) { return steamPressure(steam, x) - beta; });
        return property == Property::volume ? chi : steamProperty(steam, chi, property);
    }
    }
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
    k.volumeTP = volumeTP;
    k.enthalpyTP = enthalpyTP;
    k.entropyTP = entropyTP;
    k.cpTP = cpTP;
    return k;
}

} // namespace

extern const BatchKernels kBatchKernels = kernels();

} // namespace boilerfn::BOILERFN_LANE_NAMESPACE
