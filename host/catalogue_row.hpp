// What one row of the catalogue of user functions holds: the record of the function with its
// adapter, the function sets that register it, and its documentation in English: field,
// summary, the unit, meaning and admitted range of every argument, the components a
// composition takes, the unit of the result, what it gives outside its domain, the
// formulation or correlation it follows and an example call with its value. Rows are
// constants, made at compile time (host/row_builder.hpp).
#pragma once

#include <cstdint>
#include <span>

#include "host/argument.hpp"
#include "host/edition.hpp"
#include "host/host_types.hpp"

namespace boilerfn::host {

// The function sets a row belongs to (bit k: FunctionSet k).
enum FunctionSets : std::uint8_t {
    kCurrentSet = 1 << static_cast<int>(FunctionSet::current),
    kBothSets = kCurrentSet | 1 << static_cast<int>(FunctionSet::legacy),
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

// One argument of a user function.
struct ArgumentInfo {
    const char* name; // as in the registered parameter string, blanks trimmed: "t", "Fuel"
    ArgumentKind kind;
    int capacity;        // fuel arrays: the components the adapter copies (0 for scalars)
    int components;      // composition rows: the components the routine reads, the length a row
                         // must have (0 for scalars and fuel vectors, whose lengths the edition's
                         // combustion model admits)
    Range range;         // scalars: the closed interval the adapter checks; code 0: unchecked
    double factor;       // scalars: the factor the adapter applies first (kJ to J), else 1
    const char* unit;    // UTF-8: "°C", "MPa", "kJ/kg", "" where dimensionless
    const char* meaning; // English: "temperature", "excess-air ratio", ...
};

// The value a function returns in place of a result outside its domain, besides NaN: none,
// the dryness -999 (kNoDryness, at and above 22.12 MPa) or the 0 of the VDI correlations
// where they do not apply (kVdiNotApplicable).
enum class OutsideMarker : std::uint8_t { nan, dryness999, vdiZero };

// The parts of an edition's water and steam formulation a function rests on (bits).
enum SteamBasis : std::uint8_t {
    kNoSteam = 0,
    kSteamProperties = 1,   // the properties and the saturation line
    kSteamViscosity = 2,    // the viscosity
    kSteamConductivity = 4, // the thermal conductivity
};

// The formulation, correlation or method a function follows, as far as the library can name
// it: its own text (nullptr where the water and steam formulation is all of it) and the parts
// of the edition's water and steam formulation it takes, named after it.
struct Reference {
    const char* text;
    std::uint8_t steam = kNoSteam;
};

// English documentation of a user function.
struct FunctionDoc {
    Field field;
    const char* summary;       // one line: "specific enthalpy of water or steam"
    const char* resultUnit;    // unit of the value, or of every element of a row result
    const char* outsideDomain; // what it returns where no value is defined (NaN, -999, 0)
    const char* example;       // a call valid in the current edition: "h_tp(540, 13.5)"
    const char* exampleValue;  // its value as the calculator prints it at 10 digits
    Reference reference;
    OutsideMarker marker = OutsideMarker::nan; // its marker beside NaN, if it has one
    // A row result whose columns differ in unit: the unit of each column (resultUnit names
    // them together); empty where every column is in resultUnit.
    std::span<const char* const> columnUnits = {};
};

// Codes a user function returns beyond the ranges of its arguments, at most this many.
inline constexpr int kMaxConditionCodes = 2;

struct CatalogueRow {
    FunctionRecord record; // the strings of the current set, and the adapter
    const char* routine;   // the C++ routine the adapter calls: "boilerfn::enthalpyTP"
    double resultFactor;   // the factor the adapter applies to its value (J to kJ)
    FunctionSets sets;
    bool registeredAfterNext;      // handed to the host after the row that follows it
    const char* legacyDescription; // the legacy set's description where it differs
    FunctionDoc doc;
    ArgumentInfo args[kMaxUserFunctionArguments]; // record.argCount of them
    int resultColumns;                            // 0 for a scalar result, n for a 1 x n row
    // The codes beyond its argument ranges, conditionCount of them, read from the adapter:
    // 11 and 12 of the cross-flow check, 2 of a row result where the host allocates no array.
    std::int32_t conditionCodes[kMaxConditionCodes];
    int conditionCount;
};

constexpr bool inSet(const CatalogueRow& row, FunctionSet set) {
    return (row.sets & 1 << static_cast<int>(set)) != 0;
}

constexpr bool inEdition(const CatalogueRow& row, Edition edition) {
    return inSet(row, traits(edition).functions);
}

} // namespace boilerfn::host
