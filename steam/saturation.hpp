// Saturation line of water in reduced variables. satPressure and satTemperature, the line
// in °C and MPa, are public.
#pragma once

#include "boilerfn/steam.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Reduced saturation pressure at the reduced temperature theta (defined for theta <= 1/0.95).
double betaSat(double theta);

// Reduced saturation temperature at the reduced pressure beta > 0.
double thetaSat(double beta);

} // namespace boilerfn
