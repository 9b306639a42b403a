// The batch forms of the water and steam routines: the kernels of a lane set where the core has
// them, every result they leave NaN given by the scalar routine; the scalar routine state by
// state for the others.
#include "steam/batch_lanes.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "boilerfn/steam.hpp"
#include "boilerfn/steam_batch.hpp"
#include "numeric/lane_set.hpp"
#include "numeric/numeric.hpp"
#include "steam/lanes/batch_kernels.hpp"

namespace boilerfn::batch_lanes {
namespace {

// States are handed to the lane kernels in chunks of this many, their arguments copied, so
// that a result computed in place leaves the arguments of the chunk's states that the
// routine takes again (those whose result the kernel leaves NaN).
constexpr std::size_t kChunk = 512;

// The routine on the states of the shortest argument, at most as many as the result holds,
// by the lane set's kernel where it has one; NaN beyond them.
template <double (*routine)(double)>
void run(Kernel1 BatchKernels::*kernel, LaneSet set, Values x, Results out) {
    // With 1000 arguments and room for 600 results, 600 are computed; with 600 arguments and room
    // for 1000, the last 400 results become NaN.
    const std::size_t n = std::min(x.size(), out.size());
    const BatchKernels* kernels = batchKernels(set);
    // A set may lack the whole table or just this routine's kernel. The table must be tested
    // first, since the member is read through it.
    if (kernels == nullptr || kernels->*kernel == nullptr) {
        // Works in place as well: each argument is read before the result of the same index is
        // written.
        for (std::size_t i = 0; i < n; ++i)
            out[i] = routine(x[i]);
    } else {
        double a[kChunk];
        for (std::size_t first = 0; first < n; first += kChunk) {
            // 1200 states go as 512, 512 and 176; with none, the kernel is not called.
            const std::size_t count = std::min(kChunk, n - first);
            // Must come before the kernel call, as `out` may be the argument array itself. The
            // copy covers one chunk only, so a result array that starts a little after its
            // argument would overwrite arguments of the next chunk.
            std::copy_n(x.data() + first, count, a);
            double* results = out.data() + first;
            (kernels->*kernel)(a, results, count);
            // NaN is how a kernel passes a state on, so it has to write every slot; a slot left
            // alone would keep its old number and look computed. Where the scalar routine has no
            // value either, the NaN stays. The test needs a build that honours NaN, which
            // fast-math options do not.
            for (std::size_t i = 0; i < count; ++i)
                if (std::isnan(results[i]))
                    results[i] = routine(a[i]);
        }
    }
    // Nothing is left to fill where the result is the shortest or all lengths are equal.
    std::fill(out.begin() + n, out.end(), kUndefined);
}

// The form for two arguments, paired by index. The type of `routine` decides which of the two
// templates a call means.
template <double (*routine)(double, double)>
void run(Kernel2 BatchKernels::*kernel, LaneSet set, Values x, Values y, Results out) {
    // Lengths of 100, 80 and 90 give 80 results and 10 NaN. Nothing is repeated to fit: a single
    // pressure beside many temperatures yields one result.
    const std::size_t n = std::min({x.size(), y.size(), out.size()});
    const BatchKernels* kernels = batchKernels(set);
    // The choice is made for each routine, so one lane set may use its kernel for one property and
    // the scalar loop for another.
    if (kernels == nullptr || kernels->*kernel == nullptr) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = routine(x[i], y[i]);
    } else {
        // Two buffers of 4 KiB each on the stack, which a larger kChunk would enlarge for every
        // thread that calls.
        double a[kChunk], b[kChunk];
        for (std::size_t first = 0; first < n; first += kChunk) {
            const std::size_t count = std::min(kChunk, n - first);
            std::copy_n(x.data() + first, count, a);
            // Both arguments are copied because the result may replace either of them.
            std::copy_n(y.data() + first, count, b);
            double* results = out.data() + first;
            (kernels->*kernel)(a, b, results, count);
            // The scalar routine must see the same pair the kernel saw, hence a[i] and b[i] and
            // not the spans, which may hold results by now.
            for (std::size_t i = 0; i < count; ++i)
                if (std::isnan(results[i]))
                    results[i] = routine(a[i], b[i]);
        }
    }
    std::fill(out.begin() + n, out.end(), kUndefined);
}

} // namespace

// The routine is named twice, as the scalar function and as the kernel member, and the two must
// match: all routines of one argument have the same type, so a mixed pair would compile and blend
// two properties in one array. The boilerfn:: is needed because the bare name means this function
// here.
void satPressure(LaneSet set, Values t, Results p) {
    run<boilerfn::satPressure>(&BatchKernels::satPressure, set, t, p);
}
// The inverse of satPressure: pressures come in and temperatures go out.
void satTemperature(LaneSet set, Values p, Results t) {
    run<boilerfn::satTemperature>(&BatchKernels::satTemperature, set, p, t);
}
void satLiquidVolume(LaneSet set, Values t, Results v) {
    run<boilerfn::satLiquidVolume>(&BatchKernels::satLiquidVolume, set, t, v);
}
void satVapourVolume(LaneSet set, Values t, Results v) {
    run<boilerfn::satVapourVolume>(&BatchKernels::satVapourVolume, set, t, v);
}
void satLiquidEnthalpy(LaneSet set, Values t, Results h) {
    run<boilerfn::satLiquidEnthalpy>(&BatchKernels::satLiquidEnthalpy, set, t, h);
}
void satVapourEnthalpy(LaneSet set, Values t, Results h) {
    run<boilerfn::satVapourEnthalpy>(&BatchKernels::satVapourEnthalpy, set, t, h);
}
void satLiquidEntropy(LaneSet set, Values t, Results s) {
    run<boilerfn::satLiquidEntropy>(&BatchKernels::satLiquidEntropy, set, t, s);
}
void satVapourEntropy(LaneSet set, Values t, Results s) {
    run<boilerfn::satVapourEntropy>(&BatchKernels::satVapourEntropy, set, t, s);
}
// From here to satVapourCp the span `cp` is the result, though it bears the name of a property.
void satLiquidCp(LaneSet set, Values t, Results cp) {
    run<boilerfn::satLiquidCp>(&BatchKernels::satLiquidCp, set, t, cp);
}
void satVapourCp(LaneSet set, Values t, Results cp) {
    run<boilerfn::satVapourCp>(&BatchKernels::satVapourCp, set, t, cp);
}
// Temperature comes before pressure in the TP forms. Both are spans of one type, so exchanged
// arguments compile without a warning.
void volumeTP(LaneSet set, Values t, Values p, Results v) {
    run<boilerfn::volumeTP>(&BatchKernels::volumeTP, set, t, p, v);
}
void enthalpyTP(LaneSet set, Values t, Values p, Results h) {
    run<boilerfn::enthalpyTP>(&BatchKernels::enthalpyTP, set, t, p, h);
}
void entropyTP(LaneSet set, Values t, Values p, Results s) {
    run<boilerfn::entropyTP>(&BatchKernels::entropyTP, set, t, p, s);
}
void cpTP(LaneSet set, Values t, Values p, Results cp) {
    run<boilerfn::cpTP>(&BatchKernels::cpTP, set, t, p, cp);
}
// Pressure comes first in the PS and PH forms, unlike the TP forms above.
void temperaturePS(LaneSet set, Values p, Values s, Results t) {
    run<boilerfn::temperaturePS>(&BatchKernels::temperaturePS, set, p, s, t);
}
void enthalpyPS(LaneSet set, Values p, Values s, Results h) {
    run<boilerfn::enthalpyPS>(&BatchKernels::enthalpyPS, set, p, s, h);
}
void volumePS(LaneSet set, Values p, Values s, Results v) {
    run<boilerfn::volumePS>(&BatchKernels::volumePS, set, p, s, v);
}
void drynessPS(LaneSet set, Values p, Values s, Results x) {
    run<boilerfn::drynessPS>(&BatchKernels::drynessPS, set, p, s, x);
}
// The enthalpy goes to the scalar routine unscaled, so it is in J/kg: 2800 kJ/kg is passed as
// 2.8e6.
void temperaturePH(LaneSet set, Values p, Values h, Results t) {
    run<boilerfn::temperaturePH>(&BatchKernels::temperaturePH, set, p, h, t);
}
void entropyPH(LaneSet set, Values p, Values h, Results s) {
    run<boilerfn::entropyPH>(&BatchKernels::entropyPH, set, p, h, s);
}
void volumePH(LaneSet set, Values p, Values h, Results v) {
    run<boilerfn::volumePH>(&BatchKernels::volumePH, set, p, h, v);
}
// The dryness is not clamped, and values outside 0..1 are valid results. run looks for NaN alone,
// so it takes none of them again merely for being outside.
void drynessPH(LaneSet set, Values p, Values h, Results x) {
    run<boilerfn::drynessPH>(&BatchKernels::drynessPH, set, p, h, x);
}
// Temperature is first and volume second in the TV forms.
void pressureTV(LaneSet set, Values t, Values v, Results p) {
    run<boilerfn::pressureTV>(&BatchKernels::pressureTV, set, t, v, p);
}
void entropyTV(LaneSet set, Values t, Values v, Results s) {
    run<boilerfn::entropyTV>(&BatchKernels::entropyTV, set, t, v, s);
}
void enthalpyTV(LaneSet set, Values t, Values v, Results h) {
    run<boilerfn::enthalpyTV>(&BatchKernels::enthalpyTV, set, t, v, h);
}
// The saturation forms depend on temperature alone; for a wet state the caller mixes liquid and
// vapour by dryness itself, as the state ufuncs do.
void satLiquidViscosity(LaneSet set, Values t, Results mu) {
    run<boilerfn::satLiquidViscosity>(&BatchKernels::satLiquidViscosity, set, t, mu);
}
void satVapourViscosity(LaneSet set, Values t, Results mu) {
    run<boilerfn::satVapourViscosity>(&BatchKernels::satVapourViscosity, set, t, mu);
}
void satLiquidConductivity(LaneSet set, Values t, Results lambda) {
    run<boilerfn::satLiquidConductivity>(&BatchKernels::satLiquidConductivity, set, t, lambda);
}
void satVapourConductivity(LaneSet set, Values t, Results lambda) {
    run<boilerfn::satVapourConductivity>(&BatchKernels::satVapourConductivity, set, t, lambda);
}
void viscosityTP(LaneSet set, Values t, Values p, Results mu) {
    run<boilerfn::viscosityTP>(&BatchKernels::viscosityTP, set, t, p, mu);
}
void conductivityTP(LaneSet set, Values t, Values p, Results lambda) {
    run<boilerfn::conductivityTP>(&BatchKernels::conductivityTP, set, t, p, lambda);
}
// The one transport property here that is taken from (p, h); the conductivity has just the (t, p)
// form and the two saturated ones.
void viscosityPH(LaneSet set, Values p, Values h, Results mu) {
    run<boilerfn::viscosityPH>(&BatchKernels::viscosityPH, set, p, h, mu);
}

} // namespace boilerfn::batch_lanes

namespace boilerfn::batch {

// The forms in this namespace leave the lane set to widestLaneSet(), asked at each call, while
// those of batch_lanes let the caller name it. Lengths, NaN and in-place use follow the same
// rules, since both end in run.
void satPressure(Values t, Results p) {
    batch_lanes::satPressure(widestLaneSet(), t, p);
}
void satTemperature(Values p, Results t) {
    batch_lanes::satTemperature(widestLaneSet(), p, t);
}
void satLiquidVolume(Values t, Results v) {
    batch_lanes::satLiquidVolume(widestLaneSet(), t, v);
}
void satVapourVolume(Values t, Results v) {
    batch_lanes::satVapourVolume(widestLaneSet(), t, v);
}
void satLiquidEnthalpy(Values t, Results h) {
    batch_lanes::satLiquidEnthalpy(widestLaneSet(), t, h);
}
void satVapourEnthalpy(Values t, Results h) {
    batch_lanes::satVapourEnthalpy(widestLaneSet(), t, h);
}
void satLiquidEntropy(Values t, Results s) {
    batch_lanes::satLiquidEntropy(widestLaneSet(), t, s);
}
void satVapourEntropy(Values t, Results s) {
    batch_lanes::satVapourEntropy(widestLaneSet(), t, s);
}
void satLiquidCp(Values t, Results cp) {
    batch_lanes::satLiquidCp(widestLaneSet(), t, cp);
}
void satVapourCp(Values t, Results cp) {
    batch_lanes::satVapourCp(widestLaneSet(), t, cp);
}
// A call with fewer pressures than temperatures is no error: the results past the shorter span are
// NaN.
void volumeTP(Values t, Values p, Results v) {
    batch_lanes::volumeTP(widestLaneSet(), t, p, v);
}
void enthalpyTP(Values t, Values p, Results h) {
    batch_lanes::enthalpyTP(widestLaneSet(), t, p, h);
}
void entropyTP(Values t, Values p, Results s) {
    batch_lanes::entropyTP(widestLaneSet(), t, p, s);
}
void cpTP(Values t, Values p, Results cp) {
    batch_lanes::cpTP(widestLaneSet(), t, p, cp);
}
// The result may be written over `p` or `s`, which run copies chunk by chunk.
void temperaturePS(Values p, Values s, Results t) {
    batch_lanes::temperaturePS(widestLaneSet(), p, s, t);
}
void enthalpyPS(Values p, Values s, Results h) {
    batch_lanes::enthalpyPS(widestLaneSet(), p, s, h);
}
void volumePS(Values p, Values s, Results v) {
    batch_lanes::volumePS(widestLaneSet(), p, s, v);
}
void drynessPS(Values p, Values s, Results x) {
    batch_lanes::drynessPS(widestLaneSet(), p, s, x);
}
void temperaturePH(Values p, Values h, Results t) {
    batch_lanes::temperaturePH(widestLaneSet(), p, h, t);
}
void entropyPH(Values p, Values h, Results s) {
    batch_lanes::entropyPH(widestLaneSet(), p, h, s);
}
void volumePH(Values p, Values h, Results v) {
    batch_lanes::volumePH(widestLaneSet(), p, h, v);
}
void drynessPH(Values p, Values h, Results x) {
    batch_lanes::drynessPH(widestLaneSet(), p, h, x);
}
// The order of the arguments must stay that of the batch_lanes form, as the compiler cannot tell
// one span from another.
void pressureTV(Values t, Values v, Results p) {
    batch_lanes::pressureTV(widestLaneSet(), t, v, p);
}
void entropyTV(Values t, Values v, Results s) {
    batch_lanes::entropyTV(widestLaneSet(), t, v, s);
}
void enthalpyTV(Values t, Values v, Results h) {
    batch_lanes::enthalpyTV(widestLaneSet(), t, v, h);
}
void satLiquidViscosity(Values t, Results mu) {
    batch_lanes::satLiquidViscosity(widestLaneSet(), t, mu);
}
void satVapourViscosity(Values t, Results mu) {
    batch_lanes::satVapourViscosity(widestLaneSet(), t, mu);
}
void satLiquidConductivity(Values t, Results lambda) {
    batch_lanes::satLiquidConductivity(widestLaneSet(), t, lambda);
}
void satVapourConductivity(Values t, Results lambda) {
    batch_lanes::satVapourConductivity(widestLaneSet(), t, lambda);
}
void viscosityTP(Values t, Values p, Results mu) {
    batch_lanes::viscosityTP(widestLaneSet(), t, p, mu);
}
void conductivityTP(Values t, Values p, Results lambda) {
    batch_lanes::conductivityTP(widestLaneSet(), t, p, lambda);
}
// A new routine needs the same three parts as this one: a member in BatchKernels, a form in
// batch_lanes that pairs it with the scalar routine, and the form here. The member may be null,
// and the scalar loop then serves.
void viscosityPH(Values p, Values h, Results mu) {
    batch_lanes::viscosityPH(widestLaneSet(), p, h, mu);
}

} // namespace boilerfn::batch
