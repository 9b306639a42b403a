// Properties of water and steam as one phase from temperature and pressure: volumeTP,
// enthalpyTP, entropyTP and cpTP, declared with their units and ranges in the public header.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/isotherm.hpp"

namespace boilerfn {

// volumeTP(t, p) on the isotherm of t's reduced temperature.
double isothermVolume(Isotherm& isotherm, double p);

} // namespace boilerfn
