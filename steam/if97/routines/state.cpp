// The states of the IF97 edition (boilerfn/steam_state.hpp) and their properties, each the
// routine of that property for the state's arguments.
#include "boilerfn/steam.hpp"
#include "numeric/numeric.hpp"
#include "steam/if97/routines/edition_state.hpp"

namespace boilerfn {
namespace if97 {
namespace {

constexpr SteamPoint kNoPoint{0, kUndefined, kUndefined, kUndefined};

Phase phaseOf(const State& s) {
    switch (s.region) {
    case kRegion1:
        return Phase::liquid;
    case kRegion2:
        return Phase::vapour;
    case kRegion3:
        return s.rho >= kCriticalDensity ? Phase::liquid : Phase::vapour;
    case kRegion4:
        return Phase::wet;
    default:
        return Phase::none;
    }
}

} // namespace

SteamState steamState(StatePair pair, const State& s, double t, double p, double given) {
    SteamState out{pair,  phaseOf(s), s.region,   t,        p,
                   given, kNoPoint,   kUndefined, kNoPoint, kNoPoint};
    if (s.region == kRegion4) {
        const bool dense = s.T > kRegion13Temperature;
        out.point = {0, s.T, s.p, kUndefined};
        out.x = s.x;
        out.liquid = {dense ? kRegion3 : kRegion1, s.T, s.p, s.rho};
        out.vapour = {dense ? kRegion3 : kRegion2, s.T, s.p, s.rhoVapour};
    } else if (s.region != kNoRegion) {
        out.point = {s.region, s.T, s.p, s.rho};
    }
    return out;
}

State coreState(const SteamState& state) {
    if (state.phase == Phase::wet)
        return {kRegion4,         state.point.theta, state.point.beta,
                state.liquid.chi, state.vapour.chi,  state.x};
    return {static_cast<Region>(state.point.equation), state.point.theta, state.point.beta,
            state.point.chi};
}

} // namespace if97

SteamState stateTP(double t, double p) {
    return if97::steamState(StatePair::tp, if97::editionTP(t, p), t, p, kUndefined);
}

SteamState statePH(double p, double h) {
    const if97::State s = if97::editionPH(p, h);
    return if97::steamState(StatePair::ph, s, if97::celsius(s), p, h);
}

SteamState statePS(double p, double entropy) {
    const if97::State s = if97::editionPS(p, entropy);
    return if97::steamState(StatePair::ps, s, if97::celsius(s), p, entropy);
}

SteamState stateTV(double t, double v) {
    const if97::State s = if97::editionTV(t, v);
    return if97::steamState(StatePair::tv, s, t, s.p, v);
}

double volume(const SteamState& state) {
    if (state.pair == StatePair::tv)
        return state.given;
    return if97::property(if97::coreState(state), if97::Quantity::volume);
}

double enthalpy(const SteamState& state) {
    if (state.pair == StatePair::ph)
        return state.given;
    return if97::property(if97::coreState(state), if97::Quantity::enthalpy);
}

double entropy(const SteamState& state) {
    if (state.pair == StatePair::ps)
        return state.given;
    return if97::property(if97::coreState(state), if97::Quantity::entropy);
}

double cp(const SteamState& state) {
    if (state.pair == StatePair::tp)
        return if97::property(if97::coreState(state), if97::Quantity::cp);
    return cpTP(state.t, state.p);
}

double dryness(const SteamState& state) {
    switch (state.pair) {
    case StatePair::ps:
        return drynessPS(state.p, state.given);
    case StatePair::ph:
        return drynessPH(state.p, state.given);
    default:
        return drynessPH(state.p, enthalpy(state));
    }
}

double viscosity(const SteamState& state) {
    if (state.pair == StatePair::tp)
        return if97::viscosity(if97::coreState(state));
    const double x = dryness(state);
    if (x >= 0.0 && x <= 1.0)
        return (1.0 - x) * satLiquidViscosity(state.t) + x * satVapourViscosity(state.t);
    return viscosityTP(state.t, state.p);
}

double conductivity(const SteamState& state) {
    if (state.pair == StatePair::tp)
        return if97::conductivity(if97::coreState(state));
    return conductivityTP(state.t, state.p);
}

} // namespace boilerfn
