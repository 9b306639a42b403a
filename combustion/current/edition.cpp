/*
 * Supplies the host code's edition constant and its CO2 fraction description.
 */
#include "combustion/fuel_model.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::host {

const Edition builtEdition = Edition::current;

const char kCO2FractionDescription[] = "rCO2 - udzial w spalinach - ";

} // namespace boilerfn::host
