#include "steam/state.hpp"

namespace boilerfn {

double stateProperty(Context& ctx, const SteamState& state, Property property, double scale) {
    if (state.phase != Phase::wet)
        return pointProperty(ctx, state.point, property) * scale;
    if (property == Property::volume)
        return state.point.chi * scale;
    const double liquid = pointProperty(ctx, state.liquid, property);
    const double vapour = pointProperty(ctx, state.vapour, property);
    if (state.pair == StatePair::tv) {
        const double scaledLiquid = liquid * scale;
        return scaledLiquid + state.x * (vapour * scale - scaledLiquid);
    }
    return (liquid + state.x * (vapour - liquid)) * scale;
}

double volume(const SteamState& state) {
    if (state.pair == StatePair::tv)
        return state.given;
    Context ctx(state.point.theta, state.point.beta);
    return stateProperty(ctx, state, Property::volume, kCriticalVolume);
}

double enthalpy(const SteamState& state) {
    if (state.pair == StatePair::ph)
        return state.given;
    Context ctx(state.point.theta, state.point.beta);
    return stateProperty(ctx, state, Property::enthalpy, kEnthalpyScale);
}

double entropy(const SteamState& state) {
    if (state.pair == StatePair::ps)
        return state.given;
    Context ctx(state.point.theta, state.point.beta);
    return stateProperty(ctx, state, Property::entropy, kEntropyScale);
}

SteamState noState(StatePair pair, double t, double p, double given) {
    return {pair, Phase::none, 0, t, p, given, kNoPoint, kUndefined, kNoPoint, kNoPoint};
}

SteamState onePhaseState(StatePair pair, std::int32_t region, Phase phase, double t, double p,
                         double given, const SteamPoint& point) {
    return {pair, phase, region, t, p, given, point, kUndefined, kNoPoint, kNoPoint};
}

SteamState wetState(StatePair pair, std::int32_t region, double t, double p, double given,
                    const SteamPoint& point, double x, const SteamPoint& liquid,
                    const SteamPoint& vapour) {
    return {pair, Phase::wet, region, t, p, given, point, x, liquid, vapour};
}

} // namespace boilerfn
