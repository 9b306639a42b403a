// Classification of a state of water and steam given as (pressure, enthalpy) or (pressure,
// entropy) in reduced variables: the region whose equation serves it, and the saturation
// values and region bounds the classification computed on its way, which the temperature
// solver and the property routines then take.
#pragma once

#include <cstdint>

#include "numeric/numeric.hpp"
#include "steam/context.hpp"
#include "steam/state.hpp"

namespace boilerfn {

// Regions of a (p, h) or (p, s) state (the same set for both).
enum class PhRegion : std::int32_t {
    none = 0,      // outside the formulation
    liquid11 = 11, // liquid up to saturation, up to 14.6 MPa: liquidEq
    liquid12 = 12, // liquid up to 340 °C, above 14.6 MPa: liquidEq
    steam21 = 21,  // from the isochore up to saturated liquid, 21.39-22.1146 MPa: steamEq
    steam22 = 22,  // steam up to 550 °C, up to 22.1146 MPa: steamEq
    steam23 = 23,  // from the isochore up to 550 °C, above 22.1146 MPa: steamEq
    dense31 = 31,  // from 340 °C up to saturated liquid, 14.6-21.39 MPa: denseEq
    dense32 = 32,  // from 340 °C up to the isochore, above 21.39 MPa: denseEq
    hot4 = 4,      // above 550 °C: hotSteamEq
    wet5 = 5,      // wet steam, saturation temperature above 371.35 °C
    wet6 = 6,      // wet steam, saturation temperature 340-371.35 °C
    wet7 = 7,      // wet steam, saturation temperature up to 340 °C
};

constexpr bool isWet(PhRegion region) {
    return region == PhRegion::wet5 || region == PhRegion::wet6 || region == PhRegion::wet7;
}

constexpr bool isLiquid(PhRegion region) {
    return region == PhRegion::liquid11 || region == PhRegion::liquid12;
}

// A classification of (beta, q), q the reduced enthalpy eta or entropy sigma: its region and
// the values it computed on the way to it. A value the way did not pass is NaN.
// The values are those of each lane of T (a pack of states of one region).
template <class T> struct PhClassOf {
    PhRegion region = PhRegion::none;
    Property property = Property::enthalpy; // q
    T satTheta = kUndefined;                // min(thetaSat(beta), theta_s5)
    T chiLiquid = kUndefined;               // saturated liquid at satTheta
    T chiVapour = kUndefined;               // saturated vapour at satTheta
    T liquid = kUndefined;                  // q of the saturated liquid
    T vapour = kUndefined;                  // q of the saturated vapour
    T liquidBound = kUndefined;             // q of the liquid at 340 °C (liquidEq)
    T thetaIsochore = kUndefined;           // denseTheta(chi_iso, beta)
    T isochore = kUndefined;                // q of denseEq at (thetaIsochore, chi_iso)
    T hotBound = kUndefined;                // q of steamEq at 550 °C
};
using PhClass = PhClassOf<double>;

// The classification of (ctx.beta(), eta) and of (ctx.beta(), sigma) on the context of beta:
// the saturated liquid of regions 21 and 31 is the context's satLiquidStartChi(), and the
// context is left at the last temperature it took (the saturation temperature for wet steam).
PhClass classifyPH(Context& ctx, double eta);
PhClass classifyPS(Context& ctx, double sigma);

// The region of (beta, eta) and of (beta, sigma) alone.
PhRegion regionPH(double beta, double eta);
PhRegion regionPS(double beta, double sigma);

// The equation of a region (none for wet steam), the equation of the saturated liquid of a
// wet region (liquidEq in 7, denseEq in 6, steamEq in 5), and the region's phase.
Equation equationOf(PhRegion region);
Equation liquidEquationOf(PhRegion wet);
Phase phaseOf(PhRegion region);

// Reduced temperature at which denseEq meets the reduced pressure beta on the isochore chi.
double denseTheta(double chi, double beta);

} // namespace boilerfn
