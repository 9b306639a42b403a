// The adapters of the water and steam user functions over arrays of calls, for the array
// fronts (the Python ufuncs): each call checks its arguments as the row's adapter does (range
// by range in argument order, lower bound first, NaN failing) and scales them, the batch form
// of the row's routine (boilerfn/steam_batch.hpp) evaluates every call at once, and each
// result is the routine's value times the row's factor where the checks pass. Every result and
// status is, to the bit, what the row's adapter gives for that call alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/catalogue_row.hpp"

namespace boilerfn::host {

// n calls of the row, argument a of call i at args[a][i]: out[i] the value the adapter stores
// (NaN where status[i], the adapter's code, is not 0).
using BatchAdapter = void (*)(const CatalogueRow& row, const double* const* args, std::size_t n,
                              double* out, std::int32_t* status);

// The batch adapter of a row, nullptr for a row whose routine has no batch form.
BatchAdapter batchAdapterOf(const CatalogueRow& row);

} // namespace boilerfn::host
