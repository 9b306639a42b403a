/* Substitute calculation host: a library named mcaduser.dll that provides the seven entry
   points a user-function extension binds to, records what the extension registers, and lets
   a program load an extension, look up its functions by name and call them. */
#pragma once

#include <stdint.h>

#include "host/host_types.hpp"

#if defined(_WIN32) && defined(SUBHOST_BUILDING)
#define SUBHOST_API __declspec(dllexport)
#elif defined(_WIN32)
#define SUBHOST_API __declspec(dllimport)
#else
#define SUBHOST_API __attribute__((visibility("default")))
#endif

extern "C" {

/* Entry points the extension resolves by name. */
SUBHOST_API void* CreateUserFunction(void* instance, FunctionRecord* record);
SUBHOST_API int32_t CreateUserErrorMessageTable(void* instance, int32_t count, char** messages);
SUBHOST_API int32_t MathcadArrayAllocate(ComplexArray* array, uint32_t rows, uint32_t cols,
                                         int32_t allocateReal, int32_t allocateImag);
SUBHOST_API void MathcadArrayFree(ComplexArray* array);
SUBHOST_API void* MathcadAllocate(uint32_t size);
SUBHOST_API void MathcadFree(void* block);
#ifndef SUBHOST_WITHOUT_INTERRUPT_CHECK
SUBHOST_API int32_t isUserInterrupted(void);
#endif

/* Program side. */

/* Loads an extension library (an absolute path, or a path relative to the directory of
   this host library) and runs its attach; returns 0 when the library cannot be loaded. */
SUBHOST_API int subhostLoad(const char* file);

/* Registered records, in the order the extension registered them. */
SUBHOST_API int subhostFunctionCount(void);
SUBHOST_API const FunctionRecord* subhostFunction(int index);
SUBHOST_API const FunctionRecord* subhostFind(const char* name);

/* Instance handle that came with registration `index`, and with the error table. */
SUBHOST_API void* subhostFunctionInstance(int index);
SUBHOST_API void* subhostErrorTableInstance(void);

/* The registered error table: its size (0 before registration) and the text of code k. */
SUBHOST_API int subhostErrorCount(void);
SUBHOST_API const char* subhostErrorText(int code);

/* Makes CreateUserErrorMessageTable or MathcadArrayAllocate refuse (non-zero) or accept. */
SUBHOST_API void subhostRefuseErrorTable(int refuse);
SUBHOST_API void subhostRefuseArrays(int refuse);

/* Calls a registered function as the calculation host does: result first, then one pointer
   per argument; returns the function's status. */
SUBHOST_API int32_t subhostCall(const FunctionRecord* record, void* result,
                                const void* const* args);
}
