// The batch forms of the water and steam routines: the kernels of the widest lane set the CPU
// runs where the core has them, every result they leave NaN given by the scalar routine; the
// scalar routine state by state for the others.
#include "boilerfn/steam_batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "boilerfn/steam.hpp"
#include "numeric/lane_set.hpp"
#include "numeric/numeric.hpp"
#include "steam/lanes/batch_kernels.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn::batch {
namespace {

// The states of the shortest argument, at most as many as the result holds; NaN beyond them.
template <double (*routine)(double)> void overStates(Values x, Results out) {
    const std::size_t n = std::min(x.size(), out.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = routine(x[i]);
    std::fill(out.begin() + n, out.end(), kUndefined);
}

template <double (*routine)(double, double)> void overStates(Values a, Values b, Results out) {
    const std::size_t n = std::min({a.size(), b.size(), out.size()});
    for (std::size_t i = 0; i < n; ++i)
        out[i] = routine(a[i], b[i]);
    std::fill(out.begin() + n, out.end(), kUndefined);
}

// States are handed to the lane kernels in chunks of this many, their arguments copied, so
// that a result computed in place leaves the arguments of the chunk's states that the
// routine takes again (those whose result the kernel leaves NaN).
constexpr std::size_t kChunk = 512;

// A routine of two arguments by a lane kernel, the kernel's NaN results by the routine.
template <double (*routine)(double, double), class Kernel>
void inLanes(Kernel&& kernel, Values a, Values b, Results out) {
    const std::size_t n = std::min({a.size(), b.size(), out.size()});
    double x[kChunk], y[kChunk];
    for (std::size_t first = 0; first < n; first += kChunk) {
        const std::size_t count = std::min(kChunk, n - first);
        std::copy_n(a.data() + first, count, x);
        std::copy_n(b.data() + first, count, y);
        double* results = out.data() + first;
        kernel(x, y, results, count);
        for (std::size_t i = 0; i < count; ++i)
            if (std::isnan(results[i]))
                results[i] = routine(x[i], y[i]);
    }
    std::fill(out.begin() + n, out.end(), kUndefined);
}

// The property of (t, p) by the lane kernels where the core has them.
template <double (*routine)(double, double)>
void propertyTP(Property property, double scale, Values t, Values p, Results out) {
    const BatchKernels* kernels = batchKernels(widestLaneSet());
    if (kernels == nullptr)
        return overStates<routine>(t, p, out);
    inLanes<routine>(
        [&](const double* x, const double* y, double* results, std::size_t count) {
            kernels->propertyTP(property, scale, x, y, results, count);
        },
        t, p, out);
}

} // namespace

void satPressure(Values t, Results p) {
    overStates<boilerfn::satPressure>(t, p);
}
void satTemperature(Values p, Results t) {
    overStates<boilerfn::satTemperature>(p, t);
}
void satLiquidVolume(Values t, Results v) {
    overStates<boilerfn::satLiquidVolume>(t, v);
}
void satVapourVolume(Values t, Results v) {
    overStates<boilerfn::satVapourVolume>(t, v);
}
void satLiquidEnthalpy(Values t, Results h) {
    overStates<boilerfn::satLiquidEnthalpy>(t, h);
}
void satVapourEnthalpy(Values t, Results h) {
    overStates<boilerfn::satVapourEnthalpy>(t, h);
}
void satLiquidEntropy(Values t, Results s) {
    overStates<boilerfn::satLiquidEntropy>(t, s);
}
void satVapourEntropy(Values t, Results s) {
    overStates<boilerfn::satVapourEntropy>(t, s);
}
void satLiquidCp(Values t, Results cp) {
    overStates<boilerfn::satLiquidCp>(t, cp);
}
void satVapourCp(Values t, Results cp) {
    overStates<boilerfn::satVapourCp>(t, cp);
}

void volumeTP(Values t, Values p, Results v) {
    propertyTP<boilerfn::volumeTP>(Property::volume, kCriticalVolume, t, p, v);
}
void enthalpyTP(Values t, Values p, Results h) {
    propertyTP<boilerfn::enthalpyTP>(Property::enthalpy, kEnthalpyScale, t, p, h);
}
void entropyTP(Values t, Values p, Results s) {
    propertyTP<boilerfn::entropyTP>(Property::entropy, kEntropyScale, t, p, s);
}
void cpTP(Values t, Values p, Results cp) {
    const BatchKernels* kernels = batchKernels(widestLaneSet());
    if (kernels == nullptr)
        return overStates<boilerfn::cpTP>(t, p, cp);
    inLanes<boilerfn::cpTP>(kernels->cpTP, t, p, cp);
}

void temperaturePS(Values p, Values s, Results t) {
    overStates<boilerfn::temperaturePS>(p, s, t);
}
void enthalpyPS(Values p, Values s, Results h) {
    overStates<boilerfn::enthalpyPS>(p, s, h);
}
void volumePS(Values p, Values s, Results v) {
    overStates<boilerfn::volumePS>(p, s, v);
}
void drynessPS(Values p, Values s, Results x) {
    overStates<boilerfn::drynessPS>(p, s, x);
}
void temperaturePH(Values p, Values h, Results t) {
    overStates<boilerfn::temperaturePH>(p, h, t);
}
void entropyPH(Values p, Values h, Results s) {
    overStates<boilerfn::entropyPH>(p, h, s);
}
void volumePH(Values p, Values h, Results v) {
    overStates<boilerfn::volumePH>(p, h, v);
}
void drynessPH(Values p, Values h, Results x) {
    overStates<boilerfn::drynessPH>(p, h, x);
}
void pressureTV(Values t, Values v, Results p) {
    overStates<boilerfn::pressureTV>(t, v, p);
}
void entropyTV(Values t, Values v, Results s) {
    overStates<boilerfn::entropyTV>(t, v, s);
}
void enthalpyTV(Values t, Values v, Results h) {
    overStates<boilerfn::enthalpyTV>(t, v, h);
}

void satLiquidViscosity(Values t, Results mu) {
    overStates<boilerfn::satLiquidViscosity>(t, mu);
}
void satVapourViscosity(Values t, Results mu) {
    overStates<boilerfn::satVapourViscosity>(t, mu);
}
void satLiquidConductivity(Values t, Results lambda) {
    overStates<boilerfn::satLiquidConductivity>(t, lambda);
}
void satVapourConductivity(Values t, Results lambda) {
    overStates<boilerfn::satVapourConductivity>(t, lambda);
}
void viscosityTP(Values t, Values p, Results mu) {
    overStates<boilerfn::viscosityTP>(t, p, mu);
}
void conductivityTP(Values t, Values p, Results lambda) {
    overStates<boilerfn::conductivityTP>(t, p, lambda);
}
void viscosityPH(Values p, Values h, Results mu) {
    overStates<boilerfn::viscosityPH>(p, h, mu);
}

} // namespace boilerfn::batch
