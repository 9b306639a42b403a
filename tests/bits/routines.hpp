// The public routines of one edition's core, as a table that the recorder calls through
// uniform pointers. Each edition's table is a loadable module of its own (the two cores
// define the same names), built from routines.cpp against that edition's core.
#pragma once

namespace boilerfn::bits {

struct Routine {
    const char* name;
    const char* parameters; // comma-separated names, as the argument generator knows them
    int argCount;
    int resultCount;
    // args[i] points at argument i: one double, or the first element of a fuel array.
    void (*call)(const double* const* args, double* results);
};

} // namespace boilerfn::bits

extern "C" {
// Name of the module's one entry point: const Routine* bitsRoutines(int* count).
using BitsRoutinesFn = const boilerfn::bits::Routine* (*)(int* count);
inline constexpr const char kBitsRoutinesSymbol[] = "bitsRoutines";
}
