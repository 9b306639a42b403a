// Adapter machinery: how every user function reads its host arguments, checks their ranges,
// calls its computational routine and stores the result. Each catalogue row instantiates
// Adapter with its routine and the descriptors of its result and arguments.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "host/argument.hpp"
#include "host/entry_points.hpp"
#include "host/errors.hpp"
#include "host/host_types.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn::host {

// Value of a routine whose adapter checks more than argument ranges: a non-zero code, one of
// `codes`, is returned to the host and the value is then ignored.
template <std::int32_t... codes> struct Checked {
    std::int32_t code;
    double value;
};

// The codes beyond its argument ranges that a routine returning `Value` gives: `codes` of a
// Checked value, none of a double. The catalogue rows read them from here.
template <class Value> struct ConditionCodes {
    static constexpr std::array<std::int32_t, 0> codes{};
};
template <std::int32_t... c> struct ConditionCodes<Checked<c...>> {
    static constexpr std::array<std::int32_t, sizeof...(c)> codes{c...};
};

// Complex-scalar argument: its real part, checked against `range` (lower bound first, NaN
// fails) and multiplied by `scale` before the routine sees it.
template <Range range = kUnchecked, double scale = 1.0> struct Scalar {
    static constexpr std::uint32_t type = kScalarType;
    static constexpr ArgumentKind kind = ArgumentKind::scalar;
    static constexpr int capacity = 0;
    static constexpr int components = 0;
    static constexpr Range checked = range;
    static constexpr double factor = scale;
    static std::int32_t check(const void* arg) {
        if constexpr (range.code == kSuccess) {
            return kSuccess;
        } else {
            return range.rejects(static_cast<const ComplexScalar*>(arg)->re) ? range.code
                                                                             : kSuccess;
        }
    }
    struct Value {
        double x;
        explicit Value(const void* arg) : x(static_cast<const ComplexScalar*>(arg)->re * scale) {}
        operator double() const { return x; }
    };
};

// Fuel-composition array argument: the real parts of the first row, copied into a local
// vector of `slots` values (its capacity). With `counted`, element 0 holds the column count
// as a double and the values follow it. Columns beyond the capacity are not copied, and
// positions that the array does not fill (or an array without rows) read as NaN, never as
// unset memory. `reads`: the components the routine reads from a row without a count, the
// length such a row must have (0 with a count, whose lengths the edition's combustion model
// admits).
template <int slots, bool counted, int reads = 0> struct FuelArray {
    static constexpr std::uint32_t type = kArrayType;
    static constexpr ArgumentKind kind =
        counted ? ArgumentKind::countedFuel : ArgumentKind::plainFuel;
    static constexpr int capacity = slots;
    static constexpr int components = reads;
    static_assert(components <= capacity);
    static constexpr Range checked = kUnchecked;
    static constexpr double factor = 1.0;
    static std::int32_t check(const void*) { return kSuccess; }
    struct Value {
        static constexpr int offset = counted ? 1 : 0;
        double v[capacity + offset];
        explicit Value(const void* arg) {
            const auto* array = static_cast<const ComplexArray*>(arg);
            if constexpr (counted)
                v[0] = static_cast<double>(array->cols);
            const bool hasRow = array->rows > 0 && array->reColumns != nullptr;
            for (int i = 0; i < capacity; ++i)
                v[offset + i] = hasRow && static_cast<std::uint32_t>(i) < array->cols
                                    ? array->reColumns[i][0]
                                    : kUndefined;
        }
        operator const double*() const { return v; }
    };
};

// Layout A: element 0 the column count, then at most `capacity` components.
template <int capacity> using CountedFuel = FuelArray<capacity, true>;
// Layout B: at most `capacity` components, of which the routine reads `components`, and no
// count element.
template <int capacity, int components> using PlainFuel = FuelArray<capacity, false, components>;

// Complex-scalar result: the routine's value times `scale`, imaginary part 0.
template <double scale = 1.0> struct ScalarResult {
    static constexpr std::uint32_t type = kScalarType;
    static constexpr int columns = 0;
    static constexpr double factor = scale;
};

// Row-vector result of `columns` real parts, allocated through the host before anything
// else; the routine fills a local vector passed as its first argument.
template <int n> struct RowResult {
    static constexpr std::uint32_t type = kArrayType;
    static constexpr int columns = n;
    static constexpr double factor = 1.0;
};

template <class Descriptor> using HostArgument = const void*;

template <auto routine, class Result, class... Args> struct Adapter;

template <auto routine, double factor, class... Args>
struct Adapter<routine, ScalarResult<factor>, Args...> {
    static std::int32_t call(void* result, HostArgument<Args>... args) {
        std::int32_t status = kSuccess;
        ((status = status == kSuccess ? Args::check(args) : status), ...);
        if (status != kSuccess)
            return status;
        using Value = decltype(routine(typename Args::Value(args)...));
        double value;
        if constexpr (!std::is_same_v<Value, double>) {
            const Value checked = routine(typename Args::Value(args)...);
            if (checked.code != kSuccess)
                return checked.code;
            value = checked.value;
        } else {
            value = routine(typename Args::Value(args)...);
        }
        auto* out = static_cast<ComplexScalar*>(result);
        out->im = 0.0;
        out->re = value * factor;
        return kSuccess;
    }
};

template <auto routine, int columns, class... Args>
struct Adapter<routine, RowResult<columns>, Args...> {
    static std::int32_t call(void* result, HostArgument<Args>... args) {
        auto* out = static_cast<ComplexArray*>(result);
        if (entryPoints.arrayAllocate(out, 1, columns, 1, 0) == 0)
            return kResultArrayRefused;
        double row[columns];
        routine(row, typename Args::Value(args)...);
        for (std::uint32_t c = 0; c < columns && c < out->cols; ++c)
            out->reColumns[c][0] = row[c];
        return kSuccess;
    }
};

} // namespace boilerfn::host
