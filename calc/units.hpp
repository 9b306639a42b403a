// The units of the worksheet language. A value's unit follows from its expression: calls give
// the units of the catalogue, and arithmetic carries them where it keeps them. A number the
// worksheet types is of a dimension the calculator does not know ("plain"): a product with it
// keeps a unit only tentatively, until a sum with that unit confirms it (h1 - eta*(h1 - h2s)
// is kJ/kg, D*(h1 - h2) is not said to be). Where units would combine (kJ/kg ÷ m³/kg), none
// is shown rather than a guess.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace boilerfn::calc {

struct Unit {
    enum class Kind : std::uint8_t {
        plain,         // a number typed in the worksheet, or arithmetic on such numbers
        dimensionless, // a value the catalogue gives without a unit: a dryness, a fraction, ...
        known,         // a unit of the catalogue, `text`
        tentative,     // `text` times or over a plain number: shown once a sum confirms it
        none,          // units that combine into one the calculator does not name
    };
    Kind kind = Kind::plain;
    std::string_view text; // known and tentative units; texts of the catalogue

    static Unit of(std::string_view catalogueText) {
        return catalogueText.empty() ? Unit{Kind::dimensionless, {}}
                                     : Unit{Kind::known, catalogueText};
    }
    static Unit unknown() { return {Kind::none, {}}; }

    // What the calculator prints: the unit where it is known, else nothing.
    std::string_view shown() const { return kind == Kind::known ? text : std::string_view(); }

    bool operator==(const Unit&) const = default;
};

// The unit of a + b and a - b, of min and max.
Unit sumUnit(Unit a, Unit b);

// The unit of a * b, and of a / b (`quotient`).
Unit productUnit(Unit a, Unit b, bool quotient);

// The unit of a ^ b.
Unit powerUnit(Unit base, Unit exponent);

// The unit of sqrt, exp, ln or log10 of a value of unit `a` (`root` for sqrt).
Unit functionUnit(Unit a, bool root);

// The unit of the elements of an array literal: the one they share, else none.
Unit elementsUnit(Unit a, Unit b);

// The units of a value: one for all its elements, and for a row result whose columns differ,
// the unit of each column (empty where they share `unit`).
struct ValueUnits {
    Unit unit;
    std::span<const char* const> columns;

    // The unit of column `column` of a row (of `unit` where the columns share it).
    Unit column(std::size_t column) const {
        return column < columns.size() ? Unit::of(columns[column]) : unit;
    }
};

} // namespace boilerfn::calc
