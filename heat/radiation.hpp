// Radiation of the flue gas: its emissivity and its radiative heat-transfer coefficient to a
// wall (declared in the public header). Temperatures in °C, turned absolute with 273.13 as
// the radiation formulas state.
#pragma once

#include "boilerfn/heat.hpp"
#include "combustion/fuel_model.hpp"

namespace boilerfn {

// Absolute temperature of the radiation and furnace formulas, K at 0 °C.
inline constexpr double kRadiationKelvinOffset = 273.13;

// The terms of gasEmissivity that do not depend on the gas temperature, formed once by a
// caller that needs the emissivity at many temperatures: the shares of water vapour and of
// the triatomic gases in the flue gas of (f, fuel) and, for a solid fuel, its fly-ash
// concentration.
struct EmissivityShares {
    FuelKind kind;
    double h2o;
    double triatomic;
    double ash;
};
EmissivityShares emissivityShares(double f, const double* fuel);

// gasEmissivity at tg and beam length s of the flue gas with these shares.
double gasEmissivityOf(const EmissivityShares& shares, double tg, double s);

} // namespace boilerfn
