// Properties of water and steam from pressure and entropy, pressure and enthalpy, or
// temperature and specific volume, wet steam included: the routines declared under "Inverse
// functions" in the public header. Each classifies its state once and takes the saturation
// values and bounds of that classification from the class it returns.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/isobar.hpp"
#include "steam/isotherm.hpp"

namespace boilerfn {

// Reduced temperature of satTemperature(p), at which drynessPH takes the saturated states.
double saturationIsothermTheta(double p);

// drynessPH with the saturated states found on `saturated`, the isotherm of
// saturationIsothermTheta(p), which keep them for the caller.
double saturatedDrynessPH(double p, double h, Isotherm& saturated);

// temperaturePH(p, h) on the isobar of p's reduced pressure, which keeps the volumes of the
// solver's trial states for the caller.
double isobarTemperaturePH(Isobar& isobar, double h);

// pressureTV(t, v) on the isotherm of t's reduced temperature.
double isothermPressure(Isotherm& isotherm, double v);

} // namespace boilerfn
