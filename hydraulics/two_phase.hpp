// Saturated water-steam mixture flowing in a tube: void fractions, two-phase friction
// multipliers and the frictional pressure gradient of the VDI method. x is the dryness
// fraction (mass fraction of vapour), G the mass flux in kg/(m²·s), d the inner diameter in
// m, eps the roughness parameter of each correlation, p the pressure in MPa. The routines on
// p, declared in the public header, take the properties of the two saturated phases at p;
// the routines ending in At here take them as an argument.
#pragma once

#include "boilerfn/hydraulics.hpp"

namespace boilerfn {

// Properties of saturated liquid and saturated vapour at one pressure.
struct SaturatedPhases {
    double t;         // saturation temperature, °C
    double rhoLiquid; // ρ′, kg/m³
    double rhoVapour; // ρ″, kg/m³
    double muLiquid;  // μ′, Pa·s
    double muVapour;  // μ″, Pa·s
};

// Quantities that select the regime of the VDI correlations: X = (1 - x) ρ″ / (x ρ′), y = 1/X
// and the regime bound c = 12 √Fr / (1 + √Fr / 7), Fr = (G x)² / (ρ′ ρ″ 9.81 d) the Froude
// number of the vapour flow.
struct VdiFlowPattern {
    double X;
    double y;
    double c;
};
VdiFlowPattern vdiFlowPattern(double G, double d, double x, const SaturatedPhases& s);

// The saturated phases at the pressure p, at its saturation temperature; pressures outside
// the saturation line reach the property routines unchecked.
SaturatedPhases saturatedPhases(double p);

// Homogeneous volumetric vapour fraction β = 1 / (1 + (1/x - 1) ρ″/ρ′).
double volumetricFractionAt(double x, const SaturatedPhases& s);

// Void fraction after Thom.
double voidFractionThomAt(double x, const SaturatedPhases& s);

// Thom's two-phase friction multiplier (1 - x) / (1 - α), α after Thom (not squared).
double multiplierThomAt(double x, const SaturatedPhases& s);

// Void fraction of the VDI method, by the regime of y against c, 500 and 10000; eps enters
// the regime c < y < 500 through its natural logarithm. No regime contains y = 500 or
// y = 10000 exactly: these take the regime below them, y = 500 the one up to 500 and
// y = 10000 the one from 500 to 10000.
double voidFractionVDIAt(double G, double d, double eps, double x, const SaturatedPhases& s);

// Two-phase friction multiplier after Awada, with Churchill friction factors for roughness
// eps.
double multiplierAwadaAt(double G, double d, double eps, double x, const SaturatedPhases& s);

// Two-phase friction multiplier after Friedel, with Churchill friction factors for roughness
// eps and the surface tension of water at the saturation temperature.
double multiplierFriedelAt(double G, double d, double eps, double x, const SaturatedPhases& s);

// Two-phase friction multiplier of the VDI method; exactly 0.0 when y > c, where the
// correlation is not applied (not a small multiplier).
double multiplierVDIAt(double G, double d, double x, const SaturatedPhases& s);

// Frictional pressure gradient of the VDI method in Pa per metre of tube, for the Colebrook
// roughness eps; 0.0 when y > c.
double frictionGradientVDIAt(double G, double d, double eps, double x, const SaturatedPhases& s);

} // namespace boilerfn
