// Reference values of the heat-exchange functions, typed once for the routine-level tests and
// the tables of the user functions: temperature differences in K, coefficients in W/(m²·K),
// temperatures in °C. Every value is given to ten significant digits
// (tolerance::kTenDigits).
//
// Source: the published reference values of the heat-exchange user functions for the
// reference exchanger, tube banks and surfaces below and for the example coal and natural
// gas of the fuel tests (tests/combustion/fuel_vectors.hpp), in the example furnace and air
// heater.
#pragma once

namespace boilerfn::reference {

// The reference exchanger: flue gas from 1000 to 600 °C, the heated stream from 200 to
// 400 °C; the mean differences of counterflow, parallel flow and single-pass cross flow.
struct Exchanger {
    double tsp1, tsp2, t1, t2;
    double counterflow, coflow, cross;
};
inline constexpr Exchanger kExchanger{1000, 600, 200, 400, 493.2606925, 432.8085123, 473.8888755};

// The cross-flow correction factor F of n passes.
struct CrossFactor {
    double n, tsp1, tsp2, t1, t2;
    double factor;
};
inline constexpr CrossFactor kCrossFactors[] = {
    {1, 1000, 600, 200, 400, 0.9607270206}, // P = 0.4, R = 0.5
    {2, 1000, 600, 200, 400, 0.9883908019},
    {1,  400, 150, 100, 300, 0.5945576548}, // R = 0.8
    {1,  500, 300, 100, 300, 0.8927302100}, // R exactly 1
};

// Flue gas (r = 0.1 of water vapour) across the reference bank of 8 rows, in line and
// staggered, and air across a staggered bank of 12 rows; tube diameter and pitches in m.
struct TubeBank {
    double tg, vel, r, dz, s1, s2, z2;
    double inlineAlpha, staggeredAlpha;
};
inline constexpr TubeBank kGasBank{600, 10, 0.1, 0.038, 0.09, 0.08, 8, 74.11423399, 80.75488284};

struct AirBank {
    double tair, vel, dz, s1, s2, z2;
    double alpha;
};
inline constexpr AirBank kAirBank{100, 8, 0.038, 0.09, 0.08, 12, 74.28074474};

// Flue gas and water along a tube of inner diameter dw, and the radiation of flue gas of
// emissivity emis to a wall at tsurf.
struct GasInTube {
    double tg, vel, r, dw;
    double alpha;
};
inline constexpr GasInTube kGasInTube{400, 12, 0.1, 0.05, 35.56595392};

struct WaterInTube {
    double t, p, vel, dw;
    double alpha;
};
inline constexpr WaterInTube kWaterInTube{300, 15, 1.5, 0.04, 10915.98935};

struct Radiation {
    double tg, tsurf, emis;
    double alpha;
};
inline constexpr Radiation kRadiation{1000, 400, 0.3, 58.36134722};

// The example fuels at excess air 1.2: the emissivity of a 3 m layer at 1000 °C, the
// adiabatic temperature of 25000 kJ/kg, the furnace-exit temperature of the example furnace
// from an assumed 1100 °C (one step and settled), and the air-heater coefficient.
inline constexpr double kCoalEmissivity = 0.5682655078;
inline constexpr double kGasEmissivity = 0.3572077796;
inline constexpr double kCoalAdiabatic = 1972.211793;
inline constexpr double kCoalExitOnce = 971.3900204;
inline constexpr double kCoalExitSettled = 962.0450769;
inline constexpr double kCoalAirHeater = 18.02579518;

} // namespace boilerfn::reference
