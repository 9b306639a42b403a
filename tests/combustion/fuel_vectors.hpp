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
                     std::initializer_list<FuelReference> references) {
    for (const FuelReference& r : references)
        EXPECT_NEAR(r.routine(f, fuel.data()), r.expected, tolerance * std::fabs(r.expected))
            << r.name;
}

} // namespace boilerfn::test
