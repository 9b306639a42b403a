// Fuel vectors as the adapters build them, and reference tables of the routines that take
// (f, fuel), shared by the tests of both combustion models.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"
#include "tests/reference/combustion.hpp"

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

// Reference flue gas at f = 1.2 of the natural gas (tests/reference/combustion.hpp); the
// legacy edition's percent row gives it too.
inline const std::vector<FuelReference> kNaturalGasAt1_2 = {
    { "VO2",    fluegasO2Volume,          reference::kNaturalGasAt1_2.o2},
    { "VN2",    fluegasN2Volume,          reference::kNaturalGasAt1_2.n2},
    {"VCO2",   fluegasCO2Volume,         reference::kNaturalGasAt1_2.co2},
    {"VH2O",   fluegasH2OVolume,         reference::kNaturalGasAt1_2.h2o},
    {"VGas",      fluegasVolume,       reference::kNaturalGasAt1_2.total},
    {"rH2O", fluegasH2OFraction, reference::kNaturalGasAt1_2.h2oFraction},
};

} // namespace boilerfn::test
