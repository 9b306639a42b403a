// Calling a catalogue row's adapter as the host does: the result record, then one record per
// argument.
#pragma once

#include <cstdint>
#include <utility>

#include "host/host_types.hpp"

namespace boilerfn::python {

// Largest composition a function takes (the adapters' buffers are smaller).
inline constexpr int kMaxComposition = 32;

// Calls a row's adapter with the result record and its argCount argument records.
inline std::int32_t callAdapter(const FunctionRecord& record, void* result,
                                const void* const* args) {
    return callUserFunction(record, result, args);
}

template <std::size_t... I>
std::int32_t callOnRecords(const UserFunctionPointer& routine, void* result,
                           const ComplexScalar* records, std::index_sequence<I...>) {
    return routine.of<sizeof...(I)>()(result, &records[I]...);
}

// Calls the adapter of a row of N scalar arguments with these records (-1 for N = 0, as
// callUserFunction gives for a record of no arguments).
template <std::size_t N>
std::int32_t callOnScalars(const FunctionRecord& record, void* result,
                           const ComplexScalar* records) {
    if constexpr (N == 0)
        return -1;
    else
        return callOnRecords(record.routine, result, records, std::make_index_sequence<N>());
}

} // namespace boilerfn::python
