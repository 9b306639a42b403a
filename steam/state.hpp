// The core's side of SteamState: its four equations as the equation of a point, and the one
// dispatch by which every routine evaluates a property of a point or of a state.
#pragma once

#include <cstdint>

#include "boilerfn/steam_state.hpp"
#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/reduced_variables.hpp"
#include "steam/steam_equation.hpp"

namespace boilerfn {

// The equations of the core: the compressed liquid (liquidEq, in theta and beta), steam, the
// dense fluid and hot steam (steamEq, denseEq, hotSteamEq, in theta and chi).
enum class Equation : std::int32_t { none = 0, liquid = 1, steam = 2, dense = 3, hotSteam = 4 };

constexpr Equation equationOf(const SteamPoint& point) {
    return static_cast<Equation>(point.equation);
}

// A point of the equation at (theta, beta, chi); the liquid equation takes no chi, and its
// point holds none.
constexpr SteamPoint pointOf(Equation equation, double theta, double beta, double chi) {
    return {static_cast<std::int32_t>(equation), theta, beta,
            equation == Equation::liquid ? kUndefined : chi};
}

// No point: outside the formulation.
inline constexpr SteamPoint kNoPoint = {0, kUndefined, kUndefined, kUndefined};

// The equation's reduced property at (theta, beta) or (theta, chi): liquidEq at
// (theta, beta), steamEq, denseEq and hotSteamEq at (theta, chi) on the terms of the
// context's isotherm (the context is moved to theta first); kUndefined for Equation::none
// and for a property the equation does not give (the volume of a chi-based one, the pressure
// of the liquid).
inline double equationProperty(Context& ctx, Equation equation, double theta, double beta,
                               double chi, Property property) {
    switch (equation) {
    case Equation::liquid:
        return liquidEq(theta, beta, property);
    case Equation::steam:
        ctx.moveToTemperature(theta);
        return steamProperty(ctx.steam(), chi, property);
    case Equation::dense:
        ctx.moveToTemperature(theta);
        return denseProperty(ctx.dense(), chi, property);
    case Equation::hotSteam:
        ctx.moveToTemperature(theta);
        return hotProperty(ctx.hot(), chi, property);
    default:
        return kUndefined;
    }
}

// Reduced property of a point by its equation: the variable the equation takes (beta for the
// liquid, chi for the others) as the point holds it, every other property evaluated.
inline double pointProperty(Context& ctx, const SteamPoint& point, Property property) {
    const Equation equation = equationOf(point);
    if (equation == Equation::liquid && property == Property::pressure)
        return point.beta;
    if (equation != Equation::liquid && property == Property::volume)
        return equation == Equation::none ? kUndefined : point.chi;
    return equationProperty(ctx, equation, point.theta, point.beta, point.chi, property);
}

// The reduced property of a state in the units of `scale` (J/kg, J/(kg·K) or m³/kg per
// reduced unit): one phase that of its point; wet steam the volume of its point, and any
// other property the mixture of its saturated ends by its dryness, mixed in reduced units and
// scaled for a state given by (p, h) or (p, s), scaled first and then mixed for one given by
// (t, v).
double stateProperty(Context& ctx, const SteamState& state, Property property, double scale);

// A state of `pair` given as (t, p, given): with no point (outside the formulation), with
// its point in one phase, or wet steam whose saturated ends mix by x to the volume of point.
SteamState noState(StatePair pair, double t, double p, double given);
SteamState onePhaseState(StatePair pair, std::int32_t region, Phase phase, double t, double p,
                         double given, const SteamPoint& point);
SteamState wetState(StatePair pair, std::int32_t region, double t, double p, double given,
                    const SteamPoint& point, double x, const SteamPoint& liquid,
                    const SteamPoint& vapour);

} // namespace boilerfn
