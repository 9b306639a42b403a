// Binding to the host library: the entry points resolved at attach, and the attach sequence
// that registers the error table and the catalogue. Platform-free: the entry routine of each
// platform loads the host library and supplies the name lookup.
#pragma once

#include "host/host_types.hpp"

namespace boilerfn::host {

struct EntryPoints {
    CreateUserFunctionFn createUserFunction;
    CreateUserErrorMessageTableFn createErrorMessageTable;
    MathcadArrayAllocateFn arrayAllocate;
    MathcadArrayFreeFn arrayFree;
    MathcadAllocateFn allocate;
    MathcadFreeFn free;
    IsUserInterruptedFn isUserInterrupted;
};

// Filled once at attach; all null while the library is unbound.
extern EntryPoints entryPoints;

// Looks up an entry point of the loaded host library by name (null when it has none).
using EntryPointLookup = void* (*)(void* hostLibrary, const char* name);

// Attach sequence: resolve the seven entry points, require all of them, hand the host the
// error table and, if it accepts it, every record of this edition's catalogue in
// registration order. Any failure leaves the library unbound and registers nothing.
void attach(void* instance, void* hostLibrary, EntryPointLookup lookup);

} // namespace boilerfn::host
