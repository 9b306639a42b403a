// Coal and fuel-gas combustion on composition rows: theoretical air, the flue gas as one
// composition vector [H2O, CO2 (+ SO2 for coal), O2, N2], its total volume, heat capacity
// and enthalpy, declared with the rows' layouts in the public header.
#pragma once

#include "boilerfn/combustion.hpp"
