// Positions of the components in a fuel vector, and the air demand of a solid fuel and the sums
// over a fuel gas's constituents that both combustion models and the composition-row routines
// form.
#pragma once

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {

// Normal cubic metres of CO2 from one kilogram of carbon (22.4 / 12), and the carbon that
// one kilogram of sulphur counts as (12 / 32): SO2 volumes are formed as 1.866·0.375·S.
inline constexpr double kCO2PerCarbon = 1.866;
inline constexpr double kCarbonPerSulphur = 0.375;

// Normal cubic metres of air that carry one of oxygen, as the formulas round 1 / 0.21.
inline constexpr double kAirPerOxygenVolume = 4.76;

// Kind of fuel by the count in element 0 truncated toward zero: 8 solid, 11 gas, 12 gas with
// water vapour, anything else (NaN included) undefined. Each model narrows this to the kinds
// it admits.
FuelKind countedKind(const double* fuel);

// The value of a routine that branches on the kind the model admits: solid() for a solid
// fuel, gas() for a fuel gas (with or without water vapour), NaN where there is no formula.
template <class Solid, class Gas> double byKind(const double* fuel, Solid solid, Gas gas) {
    switch (fuelKind(fuel)) {
    case FuelKind::solid:
        return solid();
    case FuelKind::gas:
    case FuelKind::gasWithWater:
        return gas();
    default:
        return kUndefined;
    }
}

// Solid fuel, n = 8.
namespace solidFuel {
inline constexpr int W = 1; // moisture
inline constexpr int A = 2; // ash
inline constexpr int C = 3; // carbon
inline constexpr int H = 4; // hydrogen
inline constexpr int O = 5; // oxygen
inline constexpr int S = 6; // sulphur
inline constexpr int N = 7; // nitrogen
inline constexpr int a = 8; // fraction of the ash carried off with the flue gas
} // namespace solidFuel

// Fuel gas, n = 11 (H2O only when n = 12): H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO,
// CO2, O2 at 1 to 11. The models read these two positions themselves; the sums over the
// constituents below take them through componentsOf.
namespace gasFuel {
inline constexpr int N2 = 8;
inline constexpr int H2O = 12;
} // namespace gasFuel

// The components of a fuel vector, behind its count: those of a solid fuel in the positions
// of a coal row (CoalColumn), those of a fuel gas in the positions of a fuel-gas row
// (FuelGasColumn). The routines below take them so.
inline const double* componentsOf(const double* fuel) {
    return fuel + 1;
}

// Air demand of a solid fuel with its sulphur counted as carbon, in the units of its
// components: 8.89·(0.375·S + C) + 26.5·H - 3.33·O.
double sulphurAsCarbonAirDemand(const double* coal);

// Oxygen the gas's constituents need, less the oxygen it carries, per unit of the components:
// 0.5·CO + 0.5·H2 + 2·CH4 + 3·C2H4 + 3.5·C2H6 + 4.5·C3H6 + 5·C3H8 + 6.5·C4H10 - O2.
double gasOxygenDemand(const double* gas);

// Carbon dioxide formed from the gas's carbon:
// CO + CO2 + CH4 + 2·C2H4 + 2·C2H6 + 3·C3H6 + 3·C3H8 + 4·C4H10.
double gasCarbonDioxide(const double* gas);

// Water vapour formed from the gas's hydrogen:
// H2 + 2·CH4 + 2·C2H4 + 3·C2H6 + 3·C3H6 + 4·C3H8 + 5·C4H10.
double gasHydrogenWater(const double* gas);

// Total flue gas of a fuel gas: vCO2 + (0.21·(f - 1)·V0 + 0.79·f·V0 + vN2) + vH2O + 0.0161·V0,
// with the gas's own nitrogen vN2 and water vapour vH2O (combustion water, and the gas's
// moisture where it has some) in the model's units.
double gasFluegasVolume(double f, double v0, double vCO2, double vN2, double vH2O);

// Total flue gas of a solid fuel from its air demand v0s (sulphur counted as carbon):
// 0.21·(f - 1)·v0s + 0.79·f·v0s + vN2 + vCO2 + vH2O + vMoisture + 0.0161·f·v0s,
// with the fuel's nitrogen, the carbon and sulphur dioxide, the combustion water and the
// fuel's moisture as volumes.
double solidFluegasVolume(double f, double v0s, double vN2, double vCO2, double vH2O,
                          double vMoisture);

} // namespace boilerfn
