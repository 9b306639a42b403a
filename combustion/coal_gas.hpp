// Coal and fuel-gas combustion on composition rows: theoretical air, the flue gas as one
// composition vector [H2O, CO2 (+ SO2 for coal), O2, N2], its total volume, heat capacity
// and enthalpy. Volumes are normal m³ per kg of coal or per normal m³ of gas. A row with a
// missing (NaN) position gives NaN for every result.
#pragma once

namespace boilerfn {

// Coal row: mass fractions of the fuel as fired.
enum CoalColumn : int {
    kCoalMoisture,   // W
    kCoalAsh,        // A
    kCoalCarbon,     // C
    kCoalHydrogen,   // H
    kCoalOxygen,     // O
    kCoalSulphur,    // S
    kCoalNitrogen,   // N
    kCoalAshCarried, // a, fraction of the ash that leaves with the flue gas
    kCoalColumns
};

// Fuel-gas row: volume fractions of the constituents, m³ per m³ of gas.
enum FuelGasColumn : int {
    kGasH2,
    kGasCH4,
    kGasC2H4,
    kGasC2H6,
    kGasC3H6,
    kGasC3H8,
    kGasC4H10,
    kGasN2,
    kGasCO,
    kGasCO2,
    kGasO2,
    kFuelGasColumns
};

// Columns of the flue-gas composition vector.
enum FluegasColumn : int { kFluegasH2O, kFluegasCO2, kFluegasO2, kFluegasN2, kFluegasColumns };

// Theoretical air of 1 kg coal, m³/kg.
double coalAirDemand(const double* fuel);

// Fills out[0..3] with the flue-gas volumes of 1 kg coal at the excess-air ratio f, m³/kg;
// column 2 holds CO2 and SO2 together.
void coalFluegas(double* out, const double* fuel, double f);

// Total flue gas of 1 kg coal, m³/kg.
double coalFluegasVolume(const double* fuel, double f);

// Heat capacity of the flue gas and carried-over ash of 1 kg coal, mean over 0 °C to tg (°C),
// kJ/(kg·K).
double coalFluegasHeatCapacity(const double* fuel, double tg, double f);

// Enthalpy of that flue gas and ash at tg (°C) counted from 0 °C, kJ/kg.
double coalFluegasEnthalpy(const double* fuel, double tg, double f);

// Theoretical air of 1 m³ fuel gas, m³/m³.
double fuelGasAirDemand(const double* fuel);

// Fills out[0..3] with the flue-gas volumes of 1 m³ gas at the excess-air ratio f, m³/m³.
void fuelGasFluegas(double* out, const double* fuel, double f);

// Total flue gas of 1 m³ gas, m³/m³.
double fuelGasFluegasVolume(const double* fuel, double f);

// Heat capacity of the flue gas of 1 m³ gas, mean over 0 °C to tg (°C), kJ/(m³·K).
double fuelGasFluegasHeatCapacity(const double* fuel, double tg, double f);

// Enthalpy of that flue gas at tg (°C) counted from 0 °C, kJ/m³.
double fuelGasFluegasEnthalpy(const double* fuel, double tg, double f);

} // namespace boilerfn
