#include "python/src/loops.hpp"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "host/binding.hpp"
#include "host/failure.hpp"
#include "python/src/call.hpp"
#include "python/src/table.hpp"

namespace boilerfn::python {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T> const T& at(const char* base, npy_intp offset) {
    return *reinterpret_cast<const T*>(base + offset);
}

// The values of an offence as a tuple of floats.
PyObject* tupleOf(const std::vector<double>& values) {
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(values.size()));
    for (std::size_t i = 0; tuple != nullptr && i < values.size(); ++i)
        PyTuple_SET_ITEM(tuple, i, PyFloat_FromDouble(values[i]));
    return tuple;
}

// Hands an offence to boilerfn._errors (report_range for an error code, report_undefined for
// a value of no definition), which warns or raises as the thread's errstate asks; -1 when it
// raised. Which argument a code stands for, and why, is the catalogue's answer
// (describeFailure), found by the check the adapter made. Called with the GIL held.
int reportOffence(const UFuncPlan& plan, const Offence& offence, npy_intp count, npy_intp total,
                  bool complete) {
    PyObject* errors = PyImport_ImportModule("boilerfn._errors");
    if (errors == nullptr)
        return -1;
    const char* name = plan.row->record.name;
    const auto n = static_cast<Py_ssize_t>(count);
    const auto all = static_cast<Py_ssize_t>(total);
    PyObject* done = complete ? Py_True : Py_False;
    PyObject* scalars = tupleOf(offence.scalars);
    PyObject* fuel = tupleOf(offence.fuel);
    const auto reportRange = [&] {
        double byPosition[kMaxArguments];
        for (int a = 0, s = 0; a < plan.argCount; ++a)
            byPosition[a] = a == plan.fuelArgument ? kNaN : offence.scalars[s++];
        const host::Failure failure = host::describeFailure(
            *plan.row, std::span<const double>(byPosition, plan.argCount), offence.code);
        const std::string reason = host::failureReason(failure, &formatNumber);
        return PyObject_CallMethod(errors, "report_range", "ssiidssOOnnO", name, editionName(),
                                   static_cast<int>(failure.code), failure.position, failure.value,
                                   reason.c_str(), failure.hostText, scalars, fuel, n, all, done);
    };
    PyObject* outcome = nullptr;
    if (scalars != nullptr && fuel != nullptr)
        outcome = offence.code != 0 ? reportRange()
                                    : PyObject_CallMethod(errors, "report_undefined", "ssOOdnnO",
                                                          name, editionName(), scalars, fuel,
                                                          offence.value, n, all, done);
    Py_XDECREF(scalars);
    Py_XDECREF(fuel);
    Py_DECREF(errors);
    if (outcome == nullptr)
        return -1;
    Py_DECREF(outcome);
    return 0;
}

// Warns that the columns of a composition row past those its routine reads were ignored.
bool reportIgnoredColumns(const UFuncPlan& plan, npy_intp length) {
    PyObject* errors = PyImport_ImportModule("boilerfn._errors");
    if (errors == nullptr)
        return false;
    PyObject* outcome = PyObject_CallMethod(
        errors, "report_ignored_columns", "ssnn", plan.row->record.name, editionName(),
        static_cast<Py_ssize_t>(length), static_cast<Py_ssize_t>(plan.rowLength));
    Py_DECREF(errors);
    Py_XDECREF(outcome);
    return outcome != nullptr;
}

// Raises for the call's first offence (errstate "raise"): the loop stops there.
int raiseFor(const UFuncPlan& plan, CallTally& tally, const Offence& offence) {
    const Gil gil;
    if (!PyErr_Occurred())
        reportOffence(plan, offence, 0, tally.elements, true);
    tally.failed = true;
    return -1;
}

// Counts `elements` more computed; every few milliseconds of work, -1 with KeyboardInterrupt
// (or what a signal handler raised) when a signal is pending.
int checkSignals(CallTally& tally, npy_intp elements = 1) {
    if (!tally.signals.interrupted(static_cast<long>(elements)))
        return 0;
    tally.failed = true;
    return -1;
}

// Counts an element of this status; `record` fills the offence of the call's first one and
// `undefined` says whether a status-0 result has no defined value. -1 when the loop must stop.
template <class Undefined, class Record>
int account(const UFuncPlan& plan, CallTally& tally, std::int32_t status, Undefined undefined,
            Record record) {
    if (status != 0) {
        if (tally.rangeMode == kIgnore)
            return 0;
        if (tally.rangeCount++ == 0)
            record(tally.firstRange, status);
        return tally.rangeMode == kRaise ? raiseFor(plan, tally, tally.firstRange) : 0;
    }
    if (tally.undefinedMode == kIgnore || !undefined())
        return 0;
    if (tally.undefinedCount++ == 0)
        record(tally.firstUndefined, 0);
    return tally.undefinedMode == kRaise ? raiseFor(plan, tally, tally.firstUndefined) : 0;
}

bool isUndefinedValue(const UFuncPlan& plan, double value) {
    return std::isnan(value) || value == plan.marker;
}

// The host's array allocator as the row-result adapters call it: the loop has already pointed
// the result record at the output element; the adapter's request must fit it.
std::int32_t allocateResult(ComplexArray* array, std::uint32_t rows, std::uint32_t cols,
                            std::int32_t allocateReal, std::int32_t) {
    if (array->reColumns == nullptr || rows != 1 || cols != array->cols || allocateReal == 0)
        return 0;
    array->rows = 1;
    return 1;
}

// One call of a row's adapter on host records built from the given values; the result goes
// to `out` (resultColumns values at outStride, or one).
std::int32_t evaluate(const UFuncPlan& plan, const double* scalars, const char* fuel,
                      npy_intp fuelStride, int fuelLength, char* out, npy_intp outStride) {
    ComplexScalar scalarRecords[kMaxArguments];
    ComplexArray fuelRecord{};
    double* fuelColumns[kMaxComposition];
    const void* records[kMaxArguments];
    for (int i = 0, s = 0; i < plan.argCount; ++i) {
        if (i == plan.fuelArgument) {
            for (int k = 0; k < fuelLength; ++k)
                fuelColumns[k] =
                    const_cast<double*>(reinterpret_cast<const double*>(fuel + k * fuelStride));
            fuelRecord = {fuelLength > 0 ? 1u : 0u, static_cast<std::uint32_t>(fuelLength),
                          fuelColumns, nullptr};
            records[i] = &fuelRecord;
        } else {
            scalarRecords[i] = {scalars[s++], 0.0};
            records[i] = &scalarRecords[i];
        }
    }
    if (plan.resultColumns == 0) {
        ComplexScalar result{kNaN, 0.0};
        const std::int32_t status = callAdapter(plan.row->record, &result, records);
        *reinterpret_cast<double*>(out) = status == 0 ? result.re : kNaN;
        return status;
    }
    double* resultColumns[kMaxComposition];
    for (int c = 0; c < plan.resultColumns; ++c)
        resultColumns[c] = reinterpret_cast<double*>(out + c * outStride);
    ComplexArray result{0, static_cast<std::uint32_t>(plan.resultColumns), resultColumns, nullptr};
    const std::int32_t status = callAdapter(plan.row->record, &result, records);
    if (status != 0)
        for (int c = 0; c < plan.resultColumns; ++c)
            *resultColumns[c] = kNaN;
    return status;
}

// The loop of the functions of a composition or with a row result. Operands: the arguments in
// catalogue order, then the result; the core strides follow the outer ones, in operand order.
int compositionLoop(const UFuncPlan& plan, CallTally& tally, char** args,
                    const npy_intp* dimensions, const npy_intp* steps) {
    const npy_intp n = dimensions[0];
    const int operands = plan.argCount + 1;
    npy_intp fuelLength = 0, fuelStride = 0, outStride = 0;
    int core = operands;
    if (plan.fuelArgument >= 0) {
        fuelLength = dimensions[1];
        fuelStride = steps[core++];
        if (!admittedLength(plan, fuelLength)) {
            const Gil gil;
            refuseLength(plan, fuelLength);
            tally.failed = true;
            return -1;
        }
    }
    if (plan.resultColumns > 0)
        outStride = steps[core++];
    if (!plan.countedFuel && fuelLength > plan.rowLength)
        tally.rowLength = fuelLength; // the host reads the row's first columns, as here
    const int scalarCount = plan.argCount - (plan.fuelArgument >= 0 ? 1 : 0);
    tally.elements += n;

    double scalars[kMaxArguments];
    for (npy_intp i = 0; i < n; ++i) {
        const char* fuel = nullptr;
        for (int a = 0, s = 0; a < plan.argCount; ++a) {
            if (a == plan.fuelArgument)
                fuel = args[a] + i * steps[a];
            else
                scalars[s++] = at<double>(args[a], i * steps[a]);
        }
        char* out = args[plan.argCount] + i * steps[plan.argCount];
        const std::int32_t status =
            evaluate(plan, scalars, fuel, fuelStride, static_cast<int>(fuelLength), out, outStride);
        const auto undefined = [&] {
            const int columns = plan.resultColumns == 0 ? 1 : plan.resultColumns;
            for (int c = 0; c < columns; ++c)
                if (isUndefinedValue(plan, at<double>(out, c * outStride)))
                    return true;
            return false;
        };
        const auto record = [&](Offence& offence, std::int32_t code) {
            offence.code = code;
            offence.value = at<double>(out, 0);
            offence.scalars.assign(scalars, scalars + scalarCount);
            for (npy_intp k = 0; k < fuelLength; ++k)
                offence.fuel.push_back(at<double>(fuel, k * fuelStride));
        };
        if (account(plan, tally, status, undefined, record) < 0)
            return -1;
        if (checkSignals(tally) < 0)
            return -1;
    }
    // Division by zero or an invalid operation on the way to a NaN or a limit is the library's
    // own business: its undefined values are reported above, not by NumPy.
    std::feclearexcept(FE_ALL_EXCEPT);
    return 0;
}

// The loop of a function of N scalars with a scalar result, the common case: the same calls
// as compositionLoop with the records set up once and the adapter's type known.
template <std::size_t N>
int scalarLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
               const npy_intp* steps) {
    const npy_intp n = dimensions[0];
    tally.elements += n;
    ComplexScalar records[N];
    for (npy_intp i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < N; ++k)
            records[k] = {at<double>(args[k], i * steps[k]), 0.0};
        ComplexScalar result{kNaN, 0.0};
        const std::int32_t status = callOnScalars<N>(plan.row->record, &result, records);
        double& out = *reinterpret_cast<double*>(args[N] + i * steps[N]);
        out = status == 0 ? result.re : kNaN;
        if (status != 0 || tally.undefinedMode != kIgnore) [[unlikely]] {
            const auto undefined = [&] { return isUndefinedValue(plan, out); };
            const auto record = [&](Offence& offence, std::int32_t code) {
                offence.code = code;
                offence.value = out;
                for (const ComplexScalar& r : records)
                    offence.scalars.push_back(r.re);
            };
            if (account(plan, tally, status, undefined, record) < 0)
                return -1;
        }
        if (checkSignals(tally) < 0)
            return -1;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    return 0;
}

// The loop of a water and steam function: the same calls in blocks through the row's batch
// adapter, which gives each element the adapter's status and bits; the elements are gathered
// from and scattered to their strides.
template <std::size_t N>
int batchLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
              const npy_intp* steps) {
    constexpr npy_intp kBlock = 256;
    const npy_intp n = dimensions[0];
    tally.elements += n;
    double in[N][kBlock];
    double out[kBlock];
    std::int32_t status[kBlock];
    for (npy_intp first = 0; first < n; first += kBlock) {
        const npy_intp count = std::min(kBlock, n - first);
        const double* columns[N];
        for (std::size_t k = 0; k < N; ++k) {
            for (npy_intp i = 0; i < count; ++i)
                in[k][i] = at<double>(args[k], (first + i) * steps[k]);
            columns[k] = in[k];
        }
        plan.batch(*plan.row, columns, static_cast<std::size_t>(count), out, status);
        for (npy_intp i = 0; i < count; ++i) {
            *reinterpret_cast<double*>(args[N] + (first + i) * steps[N]) = out[i];
            if (status[i] != 0 || tally.undefinedMode != kIgnore) [[unlikely]] {
                const auto undefined = [&] { return isUndefinedValue(plan, out[i]); };
                const auto record = [&](Offence& offence, std::int32_t code) {
                    offence.code = code;
                    offence.value = out[i];
                    for (std::size_t k = 0; k < N; ++k)
                        offence.scalars.push_back(in[k][i]);
                };
                if (account(plan, tally, status[i], undefined, record) < 0)
                    return -1;
            }
        }
        if (checkSignals(tally, count) < 0)
            return -1;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    return 0;
}

template <std::size_t... N>
constexpr std::array<Loop, sizeof...(N)> makeScalarLoops(std::index_sequence<N...>) {
    return {(N == 0 ? nullptr : &scalarLoop<N>)...};
}
constexpr auto scalarLoops =
    makeScalarLoops(std::make_index_sequence<kMaxUserFunctionArguments + 1>());

// The loop's operands of one argument: the element count along its core dimension and that
// dimension's stride (1 and 0 for a scalar argument).
struct Extent {
    npy_intp length;
    npy_intp stride;
};
Extent extentOf(const UFuncPlan& plan, int argument, const npy_intp* dimensions,
                const npy_intp* steps) {
    if (argument != plan.fuelArgument)
        return {1, 0};
    return {dimensions[1], steps[plan.argCount + 1]};
}

// The float64 value of an object operand, by value: numbers (Python's, NumPy's scalars of any
// precision, a complex of imaginary part 0); anything else is a TypeError naming the argument.
bool objectValue(const UFuncPlan& plan, int argument, PyObject* item, double& value) {
    const char* function = plan.row->record.name;
    const char* name = plan.row->args[argument].name;
    if (item == nullptr || PyUnicode_Check(item) || PyBytes_Check(item) || item == Py_None) {
        PyErr_Format(PyExc_TypeError, "%s: argument %s = %R is no number", function, name,
                     item != nullptr ? item : Py_None);
        return false;
    }
    if (PyComplex_Check(item) || PyObject_HasAttrString(item, "imag")) {
        PyObject* imag = PyObject_GetAttrString(item, "imag");
        const double im = imag != nullptr ? PyFloat_AsDouble(imag) : 0.0;
        Py_XDECREF(imag);
        if (PyErr_Occurred())
            PyErr_Clear();
        else if (im != 0.0) {
            PyErr_Format(PyExc_TypeError,
                         "%s: argument %s = %R has a non-zero imaginary part; the function takes "
                         "real numbers",
                         function, name, item);
            return false;
        }
        if (PyComplex_Check(item)) {
            value = PyComplex_RealAsDouble(item);
            return true;
        }
    }
    PyObject* real = PyNumber_Float(item);
    if (real == nullptr) {
        PyObject *type, *error, *traceback;
        PyErr_Fetch(&type, &error, &traceback);
        PyErr_NormalizeException(&type, &error, &traceback);
        PyErr_Format(PyExc_TypeError, "%s: argument %s = %R does not convert to float64 (%S)",
                     function, name, item, error != nullptr ? error : Py_None);
        Py_XDECREF(type);
        Py_XDECREF(error);
        Py_XDECREF(traceback);
        return false;
    }
    value = PyFloat_AS_DOUBLE(real);
    Py_DECREF(real);
    return true;
}

// Operands of another type, converted to float64 in blocks (by `convert(argument, element,
// value)`, false with a Python exception set), then computed by the float64 loop; `compute`
// wraps that computation (to release the GIL around it).
template <class T, class Convert, class Compute>
int convertedLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
                  const npy_intp* steps, Convert convert, Compute compute) {
    constexpr npy_intp kBlock = 64;
    const npy_intp n = dimensions[0];
    const npy_intp coreLength = plan.fuelArgument >= 0 ? dimensions[1] : 1;
    if (coreLength > kMaxComposition)
        return plan.real(plan, tally, args, dimensions, steps); // refused there, by its length
    double converted[kBlock * (kMaxArguments + kMaxComposition)];
    for (npy_intp start = 0; start < n; start += kBlock) {
        const npy_intp count = std::min(kBlock, n - start);
        char* blockArgs[kMaxArguments + 1];
        npy_intp blockSteps[kMaxArguments + 3] = {};
        const npy_intp blockDimensions[2] = {count, coreLength};
        double* free = converted;
        for (int a = 0; a < plan.argCount; ++a) {
            const Extent extent = extentOf(plan, a, dimensions, steps);
            double* values = free;
            free += count * extent.length;
            for (npy_intp i = 0; i < count; ++i)
                for (npy_intp k = 0; k < extent.length; ++k)
                    if (!convert(a, at<T>(args[a], (start + i) * steps[a] + k * extent.stride),
                                 values[i * extent.length + k])) {
                        tally.failed = true;
                        return -1;
                    }
            blockArgs[a] = reinterpret_cast<char*>(values);
            blockSteps[a] = extent.length * static_cast<npy_intp>(sizeof(double));
        }
        blockArgs[plan.argCount] = args[plan.argCount] + start * steps[plan.argCount];
        blockSteps[plan.argCount] = steps[plan.argCount];
        int core = plan.argCount + 1;
        if (plan.fuelArgument >= 0)
            blockSteps[core++] = sizeof(double);
        if (plan.resultColumns > 0)
            blockSteps[core] = steps[core]; // the result's core stride, as NumPy gave it
        if (compute(
                [&] { return plan.real(plan, tally, blockArgs, blockDimensions, blockSteps); }) < 0)
            return -1;
    }
    return 0;
}

} // namespace

std::int32_t evaluateElement(const UFuncPlan& plan, const double* scalars,
                             std::span<const double> composition, double* out) {
    return evaluate(plan, scalars, reinterpret_cast<const char*>(composition.data()),
                    sizeof(double), static_cast<int>(composition.size()),
                    reinterpret_cast<char*>(out), sizeof(double));
}

CallTally::CallTally(const ErrState& modes)
    : rangeMode(modes.rangeMode), undefinedMode(modes.undefinedMode) {}

// A composition of one component is what a worksheet column hands the host, which has no
// value for it: it is computed as there, to NaN (dask also infers the type of a result from
// a call on compositions of one). Any other length must be one the function has a formula for.
bool admittedLength(const UFuncPlan& plan, npy_intp length) {
    if (length == 1)
        return true;
    if (length < 1 || length > kMaxComposition)
        return false;
    return plan.countedFuel ? countedFuelAdmits(static_cast<int>(length))
                            : length >= plan.rowLength;
}

void refuseLength(const UFuncPlan& plan, npy_intp length) {
    PyErr_Format(PyExc_ValueError, "%s: %s", plan.row->record.name,
                 compositionShapeMessage(*plan.row, plan.fuelArgument, length).c_str());
}

Loop realLoopOf(const host::CatalogueRow& row, int argCount, bool composition) {
    if (!composition && host::batchAdapterOf(row) != nullptr) {
        if (argCount == 1)
            return &batchLoop<1>;
        if (argCount == 2)
            return &batchLoop<2>;
    }
    return composition ? &compositionLoop : scalarLoops[static_cast<std::size_t>(argCount)];
}

int complexLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
                const npy_intp* steps) {
    // A complex128 holds its real part first: once no imaginary part is found, the float64
    // loop runs on the same operands.
    for (int a = 0; a < plan.argCount; ++a) {
        const Extent extent = extentOf(plan, a, dimensions, steps);
        for (npy_intp i = 0; i < dimensions[0]; ++i)
            for (npy_intp k = 0; k < extent.length; ++k) {
                const double* z = &at<double>(args[a], i * steps[a] + k * extent.stride);
                if (z[1] != 0.0) {
                    const Gil gil;
                    PyObject* value = PyComplex_FromDoubles(z[0], z[1]);
                    PyErr_Format(PyExc_TypeError,
                                 "%s: argument %s = %R has a non-zero imaginary part; the "
                                 "function takes real numbers",
                                 plan.row->record.name, plan.row->args[a].name, value);
                    Py_XDECREF(value);
                    tally.failed = true;
                    return -1;
                }
            }
    }
    return plan.real(plan, tally, args, dimensions, steps);
}

int longDoubleLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
                   const npy_intp* steps) {
    // Rounded to the nearest float64; beyond its range to an infinity, which no range admits.
    return convertedLoop<long double>(
        plan, tally, args, dimensions, steps,
        [](int, long double x, double& value) {
            value = static_cast<double>(x);
            return true;
        },
        [](auto computeBlock) { return computeBlock(); });
}

int objectLoop(const UFuncPlan& plan, CallTally& tally, char** args, const npy_intp* dimensions,
               const npy_intp* steps) {
    return convertedLoop<PyObject*>(
        plan, tally, args, dimensions, steps,
        [&](int argument, PyObject* item, double& value) {
            return objectValue(plan, argument, item, value);
        },
        [](auto computeBlock) {
            int status = 0;
            Py_BEGIN_ALLOW_THREADS;
            status = computeBlock();
            Py_END_ALLOW_THREADS;
            return status;
        });
}

int reportCall(const UFuncPlan& plan, CallTally& tally, bool complete) {
    if (tally.failed || PyErr_Occurred())
        return 0;
    if (tally.rowLength > 0 && !reportIgnoredColumns(plan, tally.rowLength))
        return -1;
    if (tally.rangeMode == kWarn && tally.rangeCount > 0 &&
        reportOffence(plan, tally.firstRange, tally.rangeCount, tally.elements, complete) < 0)
        return -1;
    if (tally.undefinedMode == kWarn && tally.undefinedCount > 0 &&
        reportOffence(plan, tally.firstUndefined, tally.undefinedCount, tally.elements, complete) <
            0)
        return -1;
    return 0;
}

void installResultAllocator() {
    host::entryPoints.arrayAllocate = &allocateResult;
}

} // namespace boilerfn::python
