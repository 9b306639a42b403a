// Properties of water and steam from pressure and entropy, pressure and enthalpy, or
// temperature and specific volume, wet steam included: the routines declared under "Inverse
// functions" in the public header. Each classifies its state once and reads the saturation
// values of that classification from lastSatState, its own thread's record.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/regions.hpp"

namespace boilerfn {

// Reduced temperature of satTemperature(p), at which drynessPH takes the saturated states.
double saturationIsothermTheta(double p);

// drynessPH with the saturated states found on `saturated`, the isotherms of
// saturationIsothermTheta(p), which keep them for the caller.
double saturatedDrynessPH(double p, double h, Isotherms& saturated);

// temperaturePH(p, h) on the isobar of p's reduced pressure, which keeps the volumes of the
// solver's trial states for the caller.
double temperaturePHOn(Isobar& isobar, double h);

// pressureTV(t, v) on the isotherms of t's reduced temperature.
double pressureOn(Isotherms& isotherms, double v);

} // namespace boilerfn
