// Records exchanged with the calculation host, and the signatures of its entry points.
// C layout, natural alignment: on 32-bit Windows every pointer and integer field is 32 bits.
#pragma once

#include <cstdint>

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
    void* routine; // std::int32_t routine(void* result, const void* arg1, ..., const void* argN)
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

// Name of the host library that provides the entry points.
inline constexpr const char kHostLibraryName[] = "mcaduser.dll";
