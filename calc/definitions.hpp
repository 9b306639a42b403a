// The names a worksheet defines: plain values, ranges, and names defined over ranges, whose
// formula is evaluated in every row of a table. A definition never changes: defining a name
// again makes a new one, and the formulas that used the old one keep it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/range.hpp"
#include "calc/syntax_tree.hpp"
#include "calc/units.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

struct Definition;
using DefinitionPtr = std::shared_ptr<const Definition>;

struct Definition {
    enum class Kind { plain, range, formula } kind = Kind::plain;
    std::string name;
    std::size_t order = 0; // when it was made: ranges run in this order in a table
    // plain: the value, and its units
    Value value;
    ValueUnits units;
    // range: its points
    Range range;
    // formula: its tree, bound on its line, and the ranges it runs over in order
    std::shared_ptr<const syntax::Expr> formula;
    std::vector<DefinitionPtr> ranges;
};

// The definitions of a worksheet by name: the last of each name.
using Definitions = std::map<std::string, DefinitionPtr, std::less<>>;

} // namespace boilerfn::calc
