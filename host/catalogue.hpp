// The catalogue of user functions: one static record per function, in catalogue order, each
// marked with the editions that register it, and with its documentation in English: field,
// summary, the unit, meaning and admitted range of every argument, the unit of the result,
// what it gives outside its domain and an example call with its value. The host records,
// the calculator's help and the Python docstrings are all made from these rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/argument.hpp"
#include "host/host_types.hpp"

namespace boilerfn::host {

enum class Edition : std::uint8_t { current = 1, legacy = 2 };

// The edition this library is built as (host/edition.cpp, compiled once per edition).
extern const Edition builtEdition;

enum Editions : std::uint8_t {
    kCurrentOnly = static_cast<std::uint8_t>(Edition::current),
    kBothEditions = kCurrentOnly | static_cast<std::uint8_t>(Edition::legacy),
};

// The fields the user functions belong to, in catalogue order.
enum class Field : std::uint8_t {
    saturationLine,
    saturatedStates,
    singlePhase,
    inverse,
    waterTransport,
    airAndFluegas,
    fuelVector,
    compositionRows,
    heatExchange,
    hydraulics,
};
inline constexpr int kFieldCount = 10;

// English heading of a field, e.g. "saturation line".
const char* fieldTitle(Field field);

// One argument of a user function.
struct ArgumentInfo {
    const char* name; // as in the registered parameter string, blanks trimmed: "t", "Fuel"
    ArgumentKind kind;
    int capacity;        // fuel arrays: the components the adapter copies (0 for scalars)
    Range range;         // scalars: the closed interval the adapter checks; code 0: unchecked
    const char* unit;    // UTF-8: "°C", "MPa", "kJ/kg", "" where dimensionless
    const char* meaning; // English: "temperature", "excess-air ratio", ...
};

// The value a function returns in place of a result outside its domain, besides NaN: none,
// the dryness -999 (kNoDryness, at and above 22.12 MPa) or the 0 of the VDI correlations
// where they do not apply (kVdiNotApplicable).
enum class OutsideMarker : std::uint8_t { nan, dryness999, vdiZero };

// The value of a marker; NaN for OutsideMarker::nan (compare with std::isnan, not ==).
double markerValue(OutsideMarker marker);

// English documentation of a user function.
struct FunctionDoc {
    Field field;
    const char* summary;       // one line: "specific enthalpy of water or steam"
    const char* resultUnit;    // unit of the value, or of every element of a row result
    const char* outsideDomain; // what it returns where no value is defined (NaN, -999, 0)
    const char* example;       // a call valid in the current edition: "h_tp(540, 13.5)"
    const char* exampleValue;  // its value as the calculator prints it at 10 digits
    OutsideMarker marker = OutsideMarker::nan; // its marker beside NaN, if it has one
};

// Codes a user function returns beyond the ranges of its arguments, at most this many.
inline constexpr int kMaxConditionCodes = 2;

struct CatalogueRow {
    FunctionRecord record; // the registered strings of the current edition, and the adapter
    Editions editions;
    bool registeredAfterNext;      // handed to the host after the row that follows it
    const char* legacyDescription; // the legacy edition's description where it differs
    FunctionDoc doc;
    ArgumentInfo args[kMaxArguments]; // record.argCount of them
    int resultColumns;                // 0 for a scalar result, n for a 1 x n row result
    // The codes beyond its argument ranges, conditionCount of them, read from the adapter:
    // 11 and 12 of the cross-flow check, 2 of a row result where the host allocates no array.
    std::int32_t conditionCodes[kMaxConditionCodes];
    int conditionCount;
};

extern CatalogueRow catalogue[];
extern const std::size_t catalogueSize;

constexpr bool inEdition(const CatalogueRow& row, Edition edition) {
    return (row.editions & static_cast<std::uint8_t>(edition)) != 0;
}

// The row of `name` registered by `edition`, or nullptr.
const CatalogueRow* findFunction(std::string_view name, Edition edition);

// The description the host receives for a row in an edition.
const char* registeredDescription(const CatalogueRow& row, Edition edition);

// English unit of the components of a fuel vector (layout A) in an edition: fractions in the
// current edition, percent in the legacy one (the carried-off ash fraction stays a fraction).
// The composition rows (layout B) take fractions in both editions.
const char* fuelUnit(Edition edition);
// English unit of an argument in an edition: fuelUnit(edition) for a fuel vector, else its
// own unit ("" if dimensionless).
const char* argumentUnit(const ArgumentInfo& argument, Edition edition);

// English gloss of the host's error code 1..15 (beside its own text, errorMessages[code - 1]);
// "" for a code outside the table.
const char* errorGloss(std::int32_t code);

// English gloss of a code of CatalogueRow::conditionCodes: that of errorGloss, except for the
// code 2 of a row result, which is "the host allocated no result array".
const char* conditionGloss(std::int32_t code);

// Calls visit(row) for every row of `edition` in the order the host receives them:
// catalogue order, except that a row marked registeredAfterNext follows its successor.
template <class Visit> void forEachRegistered(Edition edition, Visit&& visit) {
    CatalogueRow* held = nullptr;
    for (std::size_t i = 0; i < catalogueSize; ++i) {
        CatalogueRow& row = catalogue[i];
        if (!inEdition(row, edition))
            continue;
        if (row.registeredAfterNext && held == nullptr) {
            held = &row;
            continue;
        }
        visit(row);
        if (held != nullptr) {
            visit(*held);
            held = nullptr;
        }
    }
    if (held != nullptr)
        visit(*held);
}

} // namespace boilerfn::host
