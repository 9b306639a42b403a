// ns per call of the (t, p) property routines behind h_tp, v_tp, s_tp and Cp, for states
// cycled within each region of the formulation, and for states of the mended bands.
#include <string>

#include "bench/bench_support.hpp"
#include "bench/states.hpp"
#include "steam/single_phase.hpp"

namespace boilerfn::bench {
namespace {

template <double (*routine)(double, double)>
void cycleGroup(benchmark::State& state, const TpGroup* group) {
    if (!inItsRegion(*group)) {
        state.SkipWithError("state outside its region");
        return;
    }
    cycle(state, kGroupSize, [group](std::size_t i) {
        const TpState& s = group->states[i];
        return routine(s.t, s.p);
    });
}

template <double (*routine)(double, double)> void registerRoutine(const char* name) {
    for (const TpGroup& group : kTpGroups) {
        const std::string label = std::string(name) + "/" + group.name;
        benchmark::RegisterBenchmark(label.c_str(), cycleGroup<routine>, &group);
    }
}

const bool registered = [] {
    registerRoutine<enthalpyTP>("h_tp enthalpyTP");
    registerRoutine<volumeTP>("v_tp volumeTP");
    registerRoutine<entropyTP>("s_tp entropyTP");
    registerRoutine<cpTP>("Cp cpTP");
    return true;
}();

} // namespace
} // namespace boilerfn::bench
