// Reference values of the flue gas of the example fuels, typed once for the routine-level
// tests of both combustion models and the tables of the user functions: volumes in normal m³
// per kg of coal (per m³ of gas), fractions, the fly-ash concentration in kg per normal m³,
// the heat capacity in kJ/(m³·K) and the enthalpy in kJ/m³ at 1000 °C.
//
// Source: the published reference values of the fuel functions for the example coal (W 0.10,
// A 0.20, C 0.56, H 0.04, O 0.08, S 0.01, N 0.01, a 0.9) and the example natural gas (CH4
// 0.95, C2H6 0.02, C3H8 0.01, N2 0.015, CO2 0.005; the moist gas with 0.01 of H2O) at excess
// air 1.2, to eight or more significant digits (CAsh to seven).
#pragma once

namespace boilerfn::reference {

struct CoalFluegas {
    double theoreticalAir;
    double o2, n2, co2, h2o, so2, total;
    double co2Fraction, h2oFraction;
    double ashConcentration;
    double heatCapacity1000, enthalpy1000;
};
inline constexpr CoalFluegas kCoalAt1_2{5.80534,      0.24382428, 5.51146232,   1.04496,
                                        0.6801591688, 0.0069975,  7.4874007455, 0.13956245,
                                        0.09084049,   0.01818526, 11.7255158,   11725.5158};

struct GasFluegas {
    double theoreticalAir;
    double o2, n2, co2, h2o, total;
    double h2oFraction;
    double heatCapacity1000;
};
inline constexpr GasFluegas kNaturalGasAt1_2{9.6152,     0.4038384,   9.1302096,  1.025,
                                             2.15480472, 12.71385272, 0.16948479, 19.2927007};

// The moist gas: its water vapour and total.
inline constexpr double kMoistGasH2O = 2.16480472;
inline constexpr double kMoistGasTotal = 12.72385272;

// The legacy model's percent coal: its air demand counts sulphur as 0.0889·0.375 and its CO2
// includes the SO2.
inline constexpr double kPercentCoalTheoreticalAir = 5.8053375;
inline constexpr double kPercentCoalCO2 = 1.0519575;

} // namespace boilerfn::reference
