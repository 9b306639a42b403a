// Composition rows without a count element, as the coal, fuel-gas and biomass functions take
// them: column k of the worksheet row at index k - 1. A row shorter than its layout arrives
// with NaN in the missing positions; such a fuel is incomplete and has no defined products.
#pragma once

#include <cmath>

#include "numeric/numeric.hpp"

namespace boilerfn {

// True when the first `columns` positions of `row` all hold numbers (none is NaN).
inline bool isCompleteRow(const double* row, int columns) {
    for (int i = 0; i < columns; ++i)
        if (std::isnan(row[i]))
            return false;
    return true;
}

// Stores kUndefined in the `count` positions of `out`.
inline void fillUndefined(double* out, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = kUndefined;
}

} // namespace boilerfn
