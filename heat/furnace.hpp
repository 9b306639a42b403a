// Combustion temperatures of a furnace: the adiabatic temperature of the flue gas and its
// temperature at the furnace exit from the heat balance with radiation, declared in the
// public header.
#pragma once

#include "boilerfn/heat.hpp"
