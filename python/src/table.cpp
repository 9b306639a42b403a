/*
 * Turns the catalogue rows of the built edition into what Python users read: the docstring of each
 * ufunc, the message for a composition of the wrong length, and the list of dicts with the same
 * facts as data. A docstring is put together section by section, with parameterDoc for each
 * argument and daskNote for row results; catalogueTable walks the whole catalogue and calls
 * argumentEntry for each argument. The admitted lengths come from admittedLengths in all three
 * places, so text, error and table agree. No state is kept between calls, but the functions that
 * make Python objects need the GIL held.
 */
#include "python/src/table.hpp"

#include <cctype>
#include <charconv>
#include <vector>

#include "combustion/compositions.hpp"
#include "host/errors.hpp"
#include "python/src/call.hpp"

namespace boilerfn::python {

using host::ArgumentInfo;
using host::ArgumentKind;
using host::CatalogueRow;

const char* editionName() {
    return host::traits(host::builtEdition).name;
}

// The current edition is the package itself, so its name is left out; without this case the
// examples in its docstrings would import "boilerfn.current".
std::string moduleName() {
    return host::builtEdition == host::Edition::current ? "boilerfn"
                                                        : std::string("boilerfn.") + editionName();
}

// Asks the combustion model itself, with a vector of `length` zeros, so that its lengths are not
// listed a second time here. `length` must lie in 0..kMaxComposition, as the span is not checked
// against the array it views.
bool countedFuelAdmits(int length) {
    const double components[kMaxComposition] = {};
    return CountedFuel(std::span<const double>(components, static_cast<std::size_t>(length)))
        .admitted;
}

namespace {

// Catalogue texts may be null. A std::string cannot be made from null, and Py_BuildValue would
// turn it into None where the table gives "".
const char* text(const char* s) {
    return s != nullptr ? s : "";
}

// The lengths a composition argument admits.
std::vector<int> admittedLengths(const CatalogueRow& row, int index) {
    // A scalar would take this branch too and get the length of the row's composition, so
    // parameterDoc and argumentEntry sort scalars out before they ask.
    if (row.args[index].kind != ArgumentKind::countedFuel)
        return {plainFuelLength(row)};
    std::vector<int> lengths;
    // Ascending, which is the order the docstring and the table show them in.
    for (int n = 1; n <= kMaxComposition; ++n)
        if (countedFuelAdmits(n))
            lengths.push_back(n);
    return lengths;
}

// {6, 8} with " or " gives "6 or 8", a single length stands alone, and an empty list gives "".
std::string joined(const std::vector<int>& lengths, const char* separator) {
    std::string s;
    for (const int n : lengths)
        s += (s.empty() ? "" : separator) + std::to_string(n);
    return s;
}

// These words go into the docstrings and are also the "kind" values of the table, so a change of
// wording here changes data that callers may compare.
const char* kindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::countedFuel:
        return "fuel vector";
    case ArgumentKind::plainFuel:
        return "composition row";
    default:
        return "scalar";
    }
}

std::string parameterDoc(const CatalogueRow& row, int index) {
    const ArgumentInfo& arg = row.args[index];
    std::string doc = std::string(text(arg.name)) + " : array_like";
    std::string meaning = text(arg.meaning);
    // toupper is undefined for negative values, which the bytes of a non-ASCII letter are where
    // char is signed; hence the cast. The test for empty keeps "" from gaining a NUL character.
    if (!meaning.empty())
        meaning[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(meaning[0])));
    const std::string unit = host::argumentUnit(arg, host::builtEdition);
    if (arg.kind == ArgumentKind::scalar) {
        // A meaning "pressure" with the unit "MPa" reads "Pressure, MPa."; without a unit it reads
        // "Pressure."
        doc += "\n    " + (meaning.empty() ? std::string("Argument") : meaning) +
               (unit.empty() ? "" : ", " + unit) + ".";
        // kSuccess as the code of a range means that the argument has no range check, so lo and hi
        // are not shown; argumentEntry applies the same test.
        if (arg.range.code != kSuccess)
            doc += " Admitted " + formatNumber(arg.range.lo) + " … " + formatNumber(arg.range.hi) +
                   (unit.empty() ? "" : " " + unit) +
                   "; outside it (or NaN) the element is NaN with a RangeWarning (host code " +
                   std::to_string(arg.range.code) + ").";
        return doc;
    }
    const std::vector<int> lengths = admittedLengths(row, index);
    std::string kind = kindName(arg.kind);
    // The kind opens the sentence only where there is no meaning: "Fuel vector of n = ..." against
    // "Fuel, fuel vector of n = ...".
    if (meaning.empty())
        kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    doc += ", shape (..., n)\n    " + (meaning.empty() ? "" : meaning + ", ") + kind +
           " of n = " + joined(lengths, " or ") + " components in " + unit +
           " along the last axis (a 2-D array: one composition per row). n = 1, a worksheet's "
           "column, gives NaN as in the host; ";
    if (arg.kind == ArgumentKind::countedFuel)
        return doc + "another n is a ValueError, where the host gives NaN.";
    // The loops' rule (admittedLength): a shorter row is refused, a longer one read as the
    // host reads it. Every row takes 6 columns or more.
    const std::string length = std::to_string(lengths.front());
    // A plain row has exactly one length, and both bounds follow from it: with 6 columns, n = 2 to
    // 5 is refused and n = 7 up to kMaxComposition is read by its first 6.
    const std::string longest = std::to_string(kMaxComposition);
    return doc + "n = 2 to " + std::to_string(lengths.front() - 1) +
           " is a ValueError, where the host gives NaN; n = " +
           std::to_string(lengths.front() + 1) + " to " + longest +
           " gives the value of the first " + length +
           " columns, as in the host, and a CompositionWarning naming the ignored ones; n > " +
           longest + " is a ValueError.";
}

} // namespace

std::string formatNumber(double x) {
    // As "%.10g" writes it, whatever the locale.
    char buffer[32];
    // The longest result has 17 characters (sign, 10 digits, point, and an exponent such as
    // e-308), so 32 suffice. to_chars writes no terminating NUL, so the string is cut at end.ptr.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 10);
    return std::string(buffer, end.ptr);
}

// Takes the first plain composition among the arguments; 0 means that the row has none, which is
// also the answer for a counted fuel.
int plainFuelLength(const CatalogueRow& row) {
    for (std::uint32_t i = 0; i < row.record.argCount; ++i)
        if (row.args[i].kind == ArgumentKind::plainFuel)
            return row.args[i].components;
    return 0;
}

std::string compositionShapeMessage(const CatalogueRow& row, int index, long long length) {
    return "a composition of " + std::to_string(length) + " components has no formula; " +
           text(row.args[index].name) + " takes " + joined(admittedLengths(row, index), " or ") +
           " along its last axis";
}

namespace {

// How a row result is computed on dask arrays: dask takes the sizes of a generalized ufunc's
// output dimensions from output_sizes alone, not from the fixed size of a signature.
std::string daskNote(const CatalogueRow& row) {
    std::string signature, arguments;
    for (std::uint32_t a = 0; a < row.record.argCount; ++a) {
        // A composition and a scalar with 4 result columns give "(n),()->(k)" and
        // output_sizes={"k": 4}.
        const bool composition = row.args[a].kind != ArgumentKind::scalar;
        signature += std::string(a ? "," : "") + (composition ? "(n)" : "()");
        arguments += std::string(", ") + text(row.args[a].name);
    }
    return "\nOn dask arrays, which take no fixed dimension from a ufunc's signature:\n"
           "``dask.array.apply_gufunc(" +
           moduleName() + "." + row.record.name + ", \"" + signature + "->(k)\"" + arguments +
           ", output_sizes={\"k\": " + std::to_string(row.resultColumns) + "})``.\n";
}

} // namespace

// Builds the sections in the order of the numpydoc convention. `exampleValue` must already be in
// its printed form, since it is pasted below the prompt unchanged.
std::string docstring(const CatalogueRow& row, const std::string& exampleValue) {
    const host::FunctionDoc& d = row.doc;
    std::string parameters;
    for (std::uint32_t a = 0; a < row.record.argCount; ++a)
        parameters += (a ? ", " : "") + std::string(text(row.args[a].name));
    std::string summary = text(d.summary);
    if (!summary.empty())
        summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    // The full stop is added here, so a summary in the catalogue carries none. A row without a
    // summary shows its name instead.
    std::string doc = std::string(row.record.name) + "(" + parameters + ")\n\n" +
                      (summary.empty() ? std::string(row.record.name) : summary) + ".\n\n" +
                      "Parameters\n----------\n";
    for (std::uint32_t a = 0; a < row.record.argCount; ++a)
        doc += parameterDoc(row, static_cast<int>(a)) + "\n";
    const std::string unit = text(d.resultUnit);
    doc += "\nReturns\n-------\n" + std::string(row.record.name) + " : ndarray or scalar\n    ";
    if (row.resultColumns > 0)
        doc += "Row of " + std::to_string(row.resultColumns) +
               " values per element, the trailing axis of the result";
    else
        doc += "The value";
    doc += unit.empty() ? ".\n" : ", " + unit + ".\n";
    // The host's text, of the lengths of a composition the parameters admit (the others are
    // told there).
    const char* outside = host::outsideDomainText(row, host::builtEdition);
    bool composition = false;
    for (std::uint32_t a = 0; a < row.record.argCount; ++a)
        composition |= row.args[a].kind != ArgumentKind::scalar;
    if (outside != nullptr && *outside != '\0')
        doc += std::string("    Outside its domain") +
               (composition ? " (of the compositions of a length admitted above)" : "") + ": " +
               outside + ".\n";
    doc +=
        "\nNotes\n-----\nAs registered with the calculation host: " + std::string(row.record.name) +
        "(" + row.record.parameters + "), \"" +
        host::registeredDescription(row, host::builtEdition) + "\".\n";
    if (row.resultColumns > 0)
        doc += daskNote(row);
    std::string reference = host::referenceText(row, host::builtEdition);
    if (!reference.empty())
        reference[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reference[0])));
    doc += "\nReferences\n----------\n" + reference + ".\n";
    // The example as a doctest: the value shown is this edition's, at 10 significant digits,
    // and the doctests compare the printed value (a row result as a list) at those digits.
    if (!exampleValue.empty())
        doc += "\nExamples\n--------\n>>> import " + moduleName() + "\n>>> print(" + moduleName() +
               "." + d.example + (row.resultColumns > 0 ? ".tolist()" : "") + ")\n" + exampleValue +
               "\n";
    return doc;
}

namespace {

// Returns a new reference. `range` is None for a composition and for a scalar without a range
// check, and `lengths` is an empty tuple for a scalar.
PyObject* argumentEntry(const CatalogueRow& row, int index) {
    const ArgumentInfo& arg = row.args[index];
    PyObject* range = Py_None;
    // The "N" format below takes over a reference to `range`, so None must be held like any other
    // object, and given back when a tuple replaces it.
    Py_INCREF(range);
    if (arg.kind == ArgumentKind::scalar && arg.range.code != kSuccess) {
        Py_DECREF(range);
        range = Py_BuildValue("(dd)", arg.range.lo, arg.range.hi);
    }
    std::vector<int> admitted;
    if (arg.kind != ArgumentKind::scalar)
        admitted = admittedLengths(row, index);
    // PyTuple_SET_ITEM takes over each number without releasing an old item, which is right only
    // for a new tuple that nobody else has seen.
    PyObject* lengths = PyTuple_New(static_cast<Py_ssize_t>(admitted.size()));
    for (std::size_t k = 0; k < admitted.size(); ++k)
        PyTuple_SET_ITEM(lengths, k, PyLong_FromLong(admitted[k]));
    return Py_BuildValue("{s:s,s:s,s:s,s:s,s:N,s:i,s:N}", "name", text(arg.name), "kind",
                         kindName(arg.kind), "unit", host::argumentUnit(arg, host::builtEdition),
                         "meaning", text(arg.meaning), "range", range, "code",
                         static_cast<int>(arg.range.code), "lengths", lengths);
}

} // namespace

// Returns a new reference. The filter is the one the module's initialisation applies, so the list
// describes the same rows that become ufuncs.
PyObject* catalogueTable() {
    PyObject* list = PyList_New(0);
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const CatalogueRow& row = host::catalogue[i];
        if (!host::inEdition(row, host::builtEdition))
            continue;
        PyObject* parameters = PyList_New(0);
        // -1 tells Python that the row has no composition. Were there several, the last would
        // count, as in makeUFunc.
        int compositionIndex = -1;
        for (std::uint32_t a = 0; a < row.record.argCount; ++a) {
            PyObject* arg = argumentEntry(row, static_cast<int>(a));
            // PyList_Append takes a reference of its own, so the one from argumentEntry is
            // released here.
            PyList_Append(parameters, arg);
            Py_DECREF(arg);
            if (row.args[a].kind != ArgumentKind::scalar)
                compositionIndex = static_cast<int>(a);
        }
        const host::FunctionDoc& d = row.doc;
        // Held in a variable because the entry reads its characters through c_str(); Py_BuildValue
        // copies them.
        const std::string reference = host::referenceText(row, host::builtEdition);
        // The format and the arguments are matched by position alone, so a new key needs its code
        // at the same place in both. "N" hands over `parameters`, which is therefore not released
        // afterwards. "example_value" is the catalogue's own text, not the value docstring() is
        // given.
        PyObject* entry = Py_BuildValue(
            "{s:s,s:s,s:s,s:s,s:N,s:s,s:i,s:s,s:s,s:s,s:s,s:s,s:i,s:s}", "name", row.record.name,
            "edition", editionName(), "field", host::fieldTitle(d.field), "summary",
            text(d.summary), "parameters", parameters, "result_unit", text(d.resultUnit),
            "result_columns", row.resultColumns, "outside_domain",
            text(host::outsideDomainText(row, host::builtEdition)), "description",
            host::registeredDescription(row, host::builtEdition), "registered_parameters",
            row.record.parameters, "example", text(d.example), "example_value",
            text(d.exampleValue), "composition_index", compositionIndex, "reference",
            reference.c_str());
        PyList_Append(list, entry);
        Py_DECREF(entry);
    }
    return list;
}

} // namespace boilerfn::python
