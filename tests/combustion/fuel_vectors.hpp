// Fuel vectors as the adapters build them, and reference tables of the routines that take
// (f, fuel), shared by the tests of both combustion models.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn::test {

// The count, the components, NaN in the positions behind them.
inline std::vector<double> fuelVector(const std::vector<double>& components) {
    std::vector<double> v(kFuelCapacity + 1, kUndefined);
    v[0] = static_cast<double>(components.size());
    for (std::size_t i = 0; i < components.size(); ++i)
        v[i + 1] = components[i];
    return v;
}

using FuelRoutine = double (*)(double f, const double* fuel);

struct FuelReference {
    const char* name;
    FuelRoutine routine;
    double expected;
};

// Each routine at (f, fuel) within `tolerance` relative of its reference value.
inline void expectAt(double f, const std::vector<double>& fuel, double tolerance,
                     const std::vector<FuelReference>& references) {
    for (const FuelReference& r : references)
        EXPECT_NEAR(r.routine(f, fuel.data()), r.expected, tolerance * std::fabs(r.expected))
            << r.name;
}

// Reference flue gas at f = 1.2 of the natural gas CH4 0.95, C2H6 0.02, C3H8 0.01, N2 0.015,
// CO2 0.005 (eight or more significant digits); the legacy edition's percent row gives it too.
inline const std::vector<FuelReference> kNaturalGasAt1_2 = {
    { "VO2",    fluegasO2Volume,   0.4038384},
    { "VN2",    fluegasN2Volume,   9.1302096},
    {"VCO2",   fluegasCO2Volume,       1.025},
    {"VH2O",   fluegasH2OVolume,  2.15480472},
    {"VGas",      fluegasVolume, 12.71385272},
    {"rH2O", fluegasH2OFraction,  0.16948479},
};

} // namespace boilerfn::test
