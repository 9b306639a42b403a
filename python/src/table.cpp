#include "python/src/table.hpp"

#include <cmath>
#include <cstring>
#include <vector>

#include "combustion/fuel_model.hpp"
#include "host/binding.hpp"
#include "host/errors.hpp"
#include "python/src/call.hpp"

namespace boilerfn::python {

using host::CatalogueRow;

const char* editionName() {
    return host::builtEdition == host::Edition::current ? "current" : "legacy";
}

bool isCountedFuel(const CatalogueRow& row, int) {
    // The composition rows (layout B) follow the fuel-vector functions in the catalogue,
    // from XBspec on.
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        if (std::strcmp(host::catalogue[i].record.name, "XBspec") == 0)
            return &row < &host::catalogue[i];
    }
    return true;
}

bool countedFuelAdmits(int length) {
    double fuel[kMaxComposition + 1] = {static_cast<double>(length)};
    return fuelKind(fuel) != FuelKind::undefined;
}

namespace {

std::uint32_t requestedColumns = 0;

std::int32_t refuseAndRecord(ComplexArray*, std::uint32_t, std::uint32_t cols, std::int32_t,
                             std::int32_t) {
    requestedColumns = cols;
    return 0;
}

// Calls the adapter of `row` with every scalar `scalar` and a composition of `length`
// values `value`, position `nanAt` NaN; true when the result (every column) is a number.
bool hasValue(const CatalogueRow& row, int columns, int length, int nanAt) {
    double values[kMaxComposition];
    double* pointers[kMaxComposition];
    for (int k = 0; k < kMaxComposition; ++k) {
        values[k] = k == nanAt ? NAN : 0.1;
        pointers[k] = &values[k];
    }
    ComplexArray fuel{1, static_cast<std::uint32_t>(length), pointers, nullptr};
    ComplexScalar scalar{1.0, 0.0};
    const void* records[kMaxArguments];
    for (std::uint32_t i = 0; i < row.record.argCount; ++i)
        records[i] = row.record.argTypes[i] == kArrayType ? static_cast<const void*>(&fuel)
                                                          : static_cast<const void*>(&scalar);
    if (columns == 0) {
        ComplexScalar result{NAN, 0.0};
        return callAdapter(row.record, &result, records) == 0 && !std::isnan(result.re);
    }
    double cells[kMaxComposition];
    double* cellPointers[kMaxComposition];
    for (int c = 0; c < columns; ++c)
        cellPointers[c] = &cells[c];
    ComplexArray result{0, static_cast<std::uint32_t>(columns), cellPointers, nullptr};
    if (callAdapter(row.record, &result, records) != 0)
        return false;
    for (int c = 0; c < columns; ++c)
        if (std::isnan(cells[c]))
            return false;
    return true;
}

} // namespace

int plainFuelLength(const CatalogueRow& row, int) {
    // A routine of a composition row gives no value when one of the positions it reads is
    // NaN: the length is one past the last position that a NaN spoils.
    const int columns = resultColumns(row);
    for (int length = kMaxComposition; length >= 1; --length)
        if (!hasValue(row, columns, length, length - 1))
            return length;
    return 0;
}

int resultColumns(const CatalogueRow& row) {
    if (row.record.returnType != kArrayType)
        return 0;
    const auto saved = host::entryPoints.arrayAllocate;
    host::entryPoints.arrayAllocate = &refuseAndRecord;
    ComplexArray result{};
    ComplexScalar scalar{1.0, 0.0};
    ComplexArray fuel{};
    const void* records[kMaxArguments];
    for (std::uint32_t i = 0; i < row.record.argCount; ++i)
        records[i] = row.record.argTypes[i] == kArrayType ? static_cast<const void*>(&fuel)
                                                          : static_cast<const void*>(&scalar);
    callAdapter(row.record, &result, records);
    host::entryPoints.arrayAllocate = saved;
    return static_cast<int>(requestedColumns);
}

std::string docstring(const CatalogueRow& row) {
    return std::string(row.record.name) + "(" + row.record.parameters + ")\n\n" +
           row.record.description;
}

namespace {

// The argument names of a registered parameter string, blanks trimmed.
std::vector<std::string> parameterNames(const char* parameters) {
    std::vector<std::string> names(1);
    for (const char* c = parameters; *c != '\0'; ++c) {
        if (*c == ',')
            names.emplace_back();
        else if (*c != ' ')
            names.back() += *c;
    }
    return names;
}

// The lengths a composition argument admits.
std::vector<int> admittedLengths(const CatalogueRow& row, int index) {
    std::vector<int> lengths;
    if (!isCountedFuel(row, index))
        return {plainFuelLength(row, index)};
    for (int n = 1; n <= kMaxComposition; ++n)
        if (countedFuelAdmits(n))
            lengths.push_back(n);
    return lengths;
}

PyObject* argumentEntry(const CatalogueRow& row, int index, const std::string& name) {
    const bool composition = row.record.argTypes[index] == kArrayType;
    const char* kind = !composition                  ? "scalar"
                       : isCountedFuel(row, index) ? "fuel vector"
                                                     : "composition row";
    PyObject* lengths = PyTuple_New(0);
    if (composition) {
        const std::vector<int> admitted = admittedLengths(row, index);
        Py_DECREF(lengths);
        lengths = PyTuple_New(static_cast<Py_ssize_t>(admitted.size()));
        for (std::size_t k = 0; k < admitted.size(); ++k)
            PyTuple_SET_ITEM(lengths, k, PyLong_FromLong(admitted[k]));
    }
    return Py_BuildValue("{s:s,s:s,s:s,s:s,s:O,s:N}", "name", name.c_str(), "kind", kind, "unit",
                         "", "meaning", "", "range", Py_None, "lengths", lengths);
}

} // namespace

std::string compositionShapeMessage(const CatalogueRow& row, int index, int length) {
    std::string admitted;
    for (const int n : admittedLengths(row, index))
        admitted += (admitted.empty() ? "" : " or ") + std::to_string(n);
    return "a composition of " + std::to_string(length) + " components has no formula; " +
           "the function takes " + admitted + " (the last axis of the array)";
}

PyObject* catalogueTable() {
    PyObject* list = PyList_New(0);
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const CatalogueRow& row = host::catalogue[i];
        if (!host::inEdition(row, host::builtEdition))
            continue;
        const std::vector<std::string> names = parameterNames(row.record.parameters);
        PyObject* parameters = PyList_New(0);
        int compositionIndex = -1;
        for (std::uint32_t a = 0; a < row.record.argCount; ++a) {
            PyObject* arg = argumentEntry(row, static_cast<int>(a), names[a]);
            PyList_Append(parameters, arg);
            Py_DECREF(arg);
            if (row.record.argTypes[a] == kArrayType)
                compositionIndex = static_cast<int>(a);
        }
        PyObject* entry = Py_BuildValue(
            "{s:s,s:s,s:s,s:N,s:i,s:i}", "name", row.record.name, "edition", editionName(),
            "description", row.record.description, "parameters", parameters, "result_columns",
            resultColumns(row), "composition_index", compositionIndex);
        PyList_Append(list, entry);
        Py_DECREF(entry);
    }
    return list;
}

PyObject* errorTexts() {
    PyObject* texts = PyTuple_New(kErrorCount);
    for (int code = 1; code <= kErrorCount; ++code)
        PyTuple_SET_ITEM(texts, code - 1, PyUnicode_FromString(errorMessages[code - 1]));
    return texts;
}

} // namespace boilerfn::python
