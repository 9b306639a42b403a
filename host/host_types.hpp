// Records exchanged with the calculation host, and the signatures of its entry points.
// C layout, natural alignment: on 32-bit Windows every pointer and integer field is 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// The most arguments a user function of this library takes.
inline constexpr int kMaxUserFunctionArguments = 10;

namespace boilerfn::host_records {
template <std::size_t, class T> using Repeated = T;
template <class Indices> struct UserFunctionType;
template <std::size_t... I> struct UserFunctionType<std::index_sequence<I...>> {
    using type = std::int32_t (*)(void* result, Repeated<I, const void*>... args);
};
} // namespace boilerfn::host_records

// A user function of n arguments: called with the result record, then n argument records.
template <std::size_t n>
using UserFunctionOf =
    typename boilerfn::host_records::UserFunctionType<std::make_index_sequence<n>>::type;

// The routine of a function record: one pointer, to a user function of the record's argCount
// arguments. Its C++ type follows that count, so a table of records is a constant and the
// host side calls it without a cast.
union UserFunctionPointer {
    UserFunctionOf<1> of1;
    UserFunctionOf<2> of2;
    UserFunctionOf<3> of3;
    UserFunctionOf<4> of4;
    UserFunctionOf<5> of5;
    UserFunctionOf<6> of6;
    UserFunctionOf<7> of7;
    UserFunctionOf<8> of8;
    UserFunctionOf<9> of9;
    UserFunctionOf<10> of10;

    constexpr UserFunctionPointer() : of1(nullptr) {}
    constexpr UserFunctionPointer(UserFunctionOf<1> f) : of1(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<2> f) : of2(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<3> f) : of3(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<4> f) : of4(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<5> f) : of5(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<6> f) : of6(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<7> f) : of7(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<8> f) : of8(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<9> f) : of9(f) {}
    constexpr UserFunctionPointer(UserFunctionOf<10> f) : of10(f) {}

    // The function as one of n arguments: n is the count it was made with.
    template <std::size_t n> constexpr UserFunctionOf<n> of() const {
        static_assert(n >= 1 && n <= kMaxUserFunctionArguments);
        if constexpr (n == 1)
            return of1;
        else if constexpr (n == 2)
            return of2;
        else if constexpr (n == 3)
            return of3;
        else if constexpr (n == 4)
            return of4;
        else if constexpr (n == 5)
            return of5;
        else if constexpr (n == 6)
            return of6;
        else if constexpr (n == 7)
            return of7;
        else if constexpr (n == 8)
            return of8;
        else if constexpr (n == 9)
            return of9;
        else
            return of10;
    }

    // Calls it with the result record and n argument records, n the count it was made with;
    // -1 for a count this library has no function of.
    std::int32_t call(std::uint32_t n, void* result, const void* const* args) const {
        return callOf(n, result, args, std::make_index_sequence<kMaxUserFunctionArguments>());
    }

  private:
    template <std::size_t... I>
    std::int32_t callWith(void* result, const void* const* args, std::index_sequence<I...>) const {
        return of<sizeof...(I)>()(result, args[I]...);
    }
    template <std::size_t... N>
    std::int32_t callOf(std::uint32_t n, void* result, const void* const* args,
                        std::index_sequence<N...>) const {
        std::int32_t status = -1;
        ((n == N + 1 ? (status = callWith(result, args, std::make_index_sequence<N + 1>()), 0) : 0),
         ...);
        return status;
    }
};
static_assert(sizeof(UserFunctionPointer) == sizeof(void*));

extern "C" {

// Host value record of type code 1.
struct ComplexScalar {
    double re;
    double im;
};

// Host value record of type code 2: column-major, one pointer per column.
struct ComplexArray {
    std::uint32_t rows;
    std::uint32_t cols;
    double** reColumns; // cols pointers, each to rows real parts
    double** imColumns; // the same for the imaginary parts, or null
};

inline constexpr std::uint32_t kScalarType = 1;
inline constexpr std::uint32_t kArrayType = 2;
inline constexpr int kMaxArguments = 20;

// Description of one user function, handed to the host at registration and kept by it.
struct FunctionRecord {
    const char* name;
    const char* parameters;
    const char* description;
    UserFunctionPointer routine; // a user function of argCount arguments
    std::uint32_t returnType;
    std::uint32_t argCount;
    std::uint32_t argTypes[kMaxArguments];
};

using CreateUserFunctionFn = void* (*)(void* instance, FunctionRecord* record);
using CreateUserErrorMessageTableFn = std::int32_t (*)(void* instance, std::int32_t count,
                                                       char** messages);
using MathcadArrayAllocateFn = std::int32_t (*)(ComplexArray* array, std::uint32_t rows,
                                                std::uint32_t cols, std::int32_t allocateReal,
                                                std::int32_t allocateImag);
using MathcadArrayFreeFn = void (*)(ComplexArray* array);
using MathcadAllocateFn = void* (*)(std::uint32_t size);
using MathcadFreeFn = void (*)(void* block);
using IsUserInterruptedFn = std::int32_t (*)();
}

// Calls the routine of a record as the host does: the result record first, then exactly
// argCount argument records. -1 for a record of no arguments or more than this library's.
inline std::int32_t callUserFunction(const FunctionRecord& record, void* result,
                                     const void* const* args) {
    return record.routine.call(record.argCount, result, args);
}

// Name of the host library that provides the entry points.
inline constexpr const char kHostLibraryName[] = "mcaduser.dll";
