// ns per call of the routines behind Visc, Lambda and Visc_ph, for liquid and steam states
// cycled within regions 1 and 22 (for Lambda also steam next to the critical point), and
// (p, h) states of every phase.
#include "bench/bench_support.hpp"
#include "bench/states.hpp"
#include "steam/transport.hpp"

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

struct PhState {
    double p; // MPa
    double h; // J/kg
};

// Compressed liquid, wet steam below and above 340 °C, superheated steam, supercritical
// fluid and hot steam.
constexpr PhState kPhStates[] = {
    {10.0, 1000e3},
    { 1.0, 2000e3},
    {18.0, 2000e3},
    {13.5, 3438e3},
    {25.0, 2500e3},
    {10.0, 3600e3},
};

void viscosityFromPressureAndEnthalpy(benchmark::State& state) {
    cycle(state, kGroupSize,
          [](std::size_t i) { return viscosityPH(kPhStates[i].p, kPhStates[i].h); });
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Visc viscosityTP/liquid", cycleGroup<viscosityTP>,
                                 &kRegion1States);
    benchmark::RegisterBenchmark("Visc viscosityTP/steam", cycleGroup<viscosityTP>,
                                 &kRegion22States);
    benchmark::RegisterBenchmark("Lambda conductivityTP/liquid", cycleGroup<conductivityTP>,
                                 &kRegion1States);
    benchmark::RegisterBenchmark("Lambda conductivityTP/steam", cycleGroup<conductivityTP>,
                                 &kSteamTransportStates);
    benchmark::RegisterBenchmark("Lambda conductivityTP/near critical", cycleGroup<conductivityTP>,
                                 &kNearCriticalStates);
    benchmark::RegisterBenchmark("Visc_ph viscosityPH/all phases",
                                 viscosityFromPressureAndEnthalpy);
    return true;
}();

} // namespace
} // namespace boilerfn::bench
