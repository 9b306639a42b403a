// The inner loops of the ufuncs. Each element is one call of the row's adapter on host records,
// exactly as the calculation host calls it, so the values, the range checks and their codes
// are the host's by construction; the water and steam functions make the same calls in blocks
// through the rows' batch adapters (host/batch_adapter.hpp), which give the same statuses and
// bits.
//
// A loop runs without the GIL where NumPy releases it and takes it only to raise, to look for
// a pending signal (every few milliseconds of work) and to report. What a call needs reported
// (range errors; with errstate(undefined=...) the elements of no defined value) is counted in
// the call's tally; the call's report is made once, when it ends (reportCall).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/batch_adapter.hpp"
#include "host/catalogue.hpp"
#include "python/src/errstate.hpp"
#include "python/src/gil.hpp"
#include "python/src/numpy.hpp"

namespace boilerfn::python {

struct CallTally;

// The loops of one operand type: 0, or -1 with a Python exception set (the call stops).
using Loop = int (*)(const struct UFuncPlan&, CallTally&, char** args, const npy_intp* dimensions,
                     const npy_intp* steps);

// The operand types a ufunc has loops for, in the order NumPy's type resolution tries them:
// float64 (every narrower real type casts to it safely), complex128 (its real part is the
// argument, as the host reads one), long double and objects (Python ints beyond 64 bits,
// object arrays of numbers), each element converted to float64 by value.
enum OperandKind : int { kReal = 0, kComplex = 1, kLongDouble = 2, kObject = 3 };
inline constexpr int kOperandKinds = 4;
inline constexpr int kOperandTypes[kOperandKinds] = {NPY_DOUBLE, NPY_CDOUBLE, NPY_LONGDOUBLE,
                                                     NPY_OBJECT};

// What the loops need of a catalogue row, kept for the life of the module.
struct UFuncPlan {
    const host::CatalogueRow* row;
    int argCount;
    int fuelArgument;         // index of the composition argument, -1 without one
    bool countedFuel;         // layout A (count element first) rather than layout B
    int rowLength;            // layout B: the columns the routine reads
    int resultColumns;        // 0 for a scalar result
    double marker;            // the value it returns in place of a result besides NaN; NaN if none
    Loop real;                // the float64 loop
    host::BatchAdapter batch; // the row's batch adapter, nullptr where its routine has none
    std::vector<char> types;
    std::string signature;
    std::string doc;
};

// The first element of a call that needs reporting, as the adapter received it.
struct Offence {
    std::int32_t code = 0; // 0: a value of no definition
    double value = 0.0;    // the result there (NaN or the marker) when code is 0
    std::vector<double> scalars;
    std::vector<double> fuel;
};

// What one ufunc call has found so far.
struct CallTally {
    explicit CallTally(const ErrState& modes);

    int rangeMode;
    int undefinedMode;
    npy_intp elements = 0;       // elements computed
    npy_intp rangeCount = 0;     // of them with an error code
    npy_intp undefinedCount = 0; // of them without a defined value (counted if watched)
    Offence firstRange;
    Offence firstUndefined;
    npy_intp rowLength = 0; // a composition row longer than the routine reads: its length
    bool failed = false;    // a Python exception is set: compute nothing more
    SignalWatch signals;    // across the call's blocks
};

// Whether a composition of `length` components fits the plan's composition argument.
bool admittedLength(const UFuncPlan& plan, npy_intp length);
// Sets the ValueError of a composition of `length` components that does not fit (called with
// the GIL held).
void refuseLength(const UFuncPlan& plan, npy_intp length);

// The float64 loop of a plan: a function of scalars with a scalar result, or of a composition
// or with a row result.
Loop realLoopOf(const host::CatalogueRow& row, int argCount, bool composition);
// Complex operands: their real parts as the arguments once no imaginary part is non-zero.
int complexLoop(const UFuncPlan&, CallTally&, char** args, const npy_intp* dimensions,
                const npy_intp* steps);
// Long double operands, converted to float64 in blocks.
int longDoubleLoop(const UFuncPlan&, CallTally&, char** args, const npy_intp* dimensions,
                   const npy_intp* steps);
// Object operands, converted to float64 in blocks; called with the GIL held.
int objectLoop(const UFuncPlan&, CallTally&, char** args, const npy_intp* dimensions,
               const npy_intp* steps);
inline constexpr Loop kLoops[kOperandKinds] = {nullptr, &complexLoop, &longDoubleLoop, &objectLoop};

// One element computed as the loops compute it: the row's adapter called on host records of
// these values (the scalar arguments in catalogue order, the composition's components); its
// status, and its value or row (resultColumns values) in `out`, NaN on an error.
std::int32_t evaluateElement(const UFuncPlan& plan, const double* scalars,
                             std::span<const double> composition, double* out);

// Warns for what a call has counted, as its modes ask (called with the GIL held, once per call):
// `complete` when the call has ended, else for the elements computed so far. -1 when a warning
// filter turned the warning into an exception.
int reportCall(const UFuncPlan& plan, CallTally& tally, bool complete);

// Points the host's array allocator, which the row-result adapters call, at the loops' own.
void installResultAllocator();

} // namespace boilerfn::python
