// Convective heat-transfer coefficients of a boiler's surfaces, in W/(m²·K): flue gas and
// air across tube banks, flue gas and water or steam along tubes (declared in the public
// header), and the gas properties they are formed from. Temperatures in °C; r is the volume
// fraction of water vapour in the flue gas.
#pragma once

#include "boilerfn/heat.hpp"

namespace boilerfn {

// Transport properties of a gas stream at one temperature.
struct GasProperties {
    double viscosity;    // kinematic, m²/s
    double prandtl;      // -
    double conductivity; // W/(m·K)
};

// Flue gas at tg with its water-vapour fraction r: the reference flue gas's properties times
// their corrections for r.
GasProperties fluegasProperties(double tg, double r);

// Air at tair.
GasProperties airProperties(double tair);

} // namespace boilerfn
