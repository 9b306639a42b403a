// The density of a state of region 3 of IAPWS-IF97 at a temperature and pressure: the root of
// p(ρ, T) = p, Eq. (28) and Table 31 of the release, by Newton's iteration on the branch that
// the state lies on, to 1e-13 of p.
//
// Below the critical temperature an isotherm of Eq. (28) rises on the liquid branch, falls
// through a loop of unstable states and rises again on the vapour branch: three densities
// may give one pressure. Newton's iteration started above the liquid root on the liquid
// branch, where the isotherm is convex, descends to that root without crossing it; started
// below the vapour root, where it is concave, it climbs to it. Above the critical temperature
// the isotherm rises throughout, and the iteration keeps the root bracketed.
#pragma once

namespace boilerfn::if97 {

// Which root of p(ρ, T) = p a density solve takes below the critical temperature.
enum class Branch { liquid, vapour };

// ρ [kg/m³] of region 3 at T [K] and p [MPa] on the given branch (above the critical
// temperature, the one root, whatever the branch); NaN where the iteration finds no root.
double region3Density(double T, double p, Branch branch);

// ρ [kg/m³] of the stable state of region 3 at T [K] and p [MPa]: the liquid branch above the
// saturation pressure, the vapour branch at or below it, the one root above the critical
// temperature.
double region3DensityTP(double T, double p);

} // namespace boilerfn::if97
