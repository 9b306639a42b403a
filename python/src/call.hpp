// Calling a catalogue row's adapter as the host does: the result record, then one record per
// argument.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "host/host_types.hpp"

namespace boilerfn::python {

// Largest composition a function takes (the adapters' buffers are smaller).
inline constexpr int kMaxComposition = 32;

template <std::size_t> using ArgumentRecord = const void*;

template <std::size_t... I>
std::int32_t callWith(void* routine, void* result, const void* const* args,
                      std::index_sequence<I...>) {
    using Routine = std::int32_t (*)(void*, ArgumentRecord<I>...);
    return reinterpret_cast<Routine>(routine)(result, args[I]...);
}

template <std::size_t... N> constexpr auto makeCallers(std::index_sequence<N...>) {
    using Caller = std::int32_t (*)(void*, void*, const void* const*);
    return std::array<Caller, sizeof...(N)>{
        [](void* routine, void* result, const void* const* args) {
            return callWith(routine, result, args, std::make_index_sequence<N>());
        }...};
}

// Calls a row's adapter with the result record and its argCount argument records.
inline std::int32_t callAdapter(const FunctionRecord& record, void* result,
                                const void* const* args) {
    static constexpr auto callers = makeCallers(std::make_index_sequence<kMaxArguments + 1>());
    return callers[record.argCount](record.routine, result, args);
}

template <std::size_t... I>
std::int32_t callOnRecords(void* routine, void* result, const ComplexScalar* records,
                           std::index_sequence<I...>) {
    using Routine = std::int32_t (*)(void*, ArgumentRecord<I>...);
    return reinterpret_cast<Routine>(routine)(result, &records[I]...);
}

// Calls the adapter of a row of N scalar arguments with these records.
template <std::size_t N>
std::int32_t callOnScalars(const FunctionRecord& record, void* result,
                           const ComplexScalar* records) {
    return callOnRecords(record.routine, result, records, std::make_index_sequence<N>());
}

} // namespace boilerfn::python
