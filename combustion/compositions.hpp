// A fuel vector in the layout of the pointer forms, made from the components of a span: the
// count in element 0, the components, NaN in the positions behind them (as the adapters
// fill their buffers). Shared by the span forms of combustion/ and heat/.
#pragma once

#include <span>

#include "combustion/fuel_model.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn {

struct CountedFuel {
    double v[kFuelCapacity + 1];
    bool admitted; // this edition's model has a formula for the vector's kind

    explicit CountedFuel(std::span<const double> components) {
        const bool fits = components.size() <= static_cast<std::size_t>(kFuelCapacity);
        v[0] = fits ? static_cast<double>(components.size()) : kUndefined;
        for (int i = 0; i < kFuelCapacity; ++i)
            v[1 + i] = fits && static_cast<std::size_t>(i) < components.size() ? components[i]
                                                                               : kUndefined;
        admitted = fits && fuelKind(v) != FuelKind::undefined;
    }
};

// The value of a pointer-form routine on a span, NaN where the model has no formula.
template <class Routine> double onFuel(std::span<const double> fuel, Routine routine) {
    const CountedFuel counted(fuel);
    return counted.admitted ? routine(counted.v) : kUndefined;
}

} // namespace boilerfn
