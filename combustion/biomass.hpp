// Biomass combustion with partial conversion: the species, products, air demand, heat
// capacity, enthalpy and heating value declared with the rows' layouts in the public header.
#pragma once

#include "boilerfn/combustion.hpp"
