/*
 * Supplies the host layer with the constants that mark a legacy build.
 */
#include "combustion/fuel_model.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::host {

const Edition builtEdition = Edition::legacy;

const char kCO2FractionDescription[] = "rCO2 - udzialw spalinach - ";

} // namespace boilerfn::host
