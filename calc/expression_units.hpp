// The units of an expression, read from its bound syntax tree: those of the functions it calls
// and of the names it uses, carried through its arithmetic (calc/units.hpp). A table's
// headings take them from its columns' expressions, not from the values of a row.
#pragma once

#include <map>
#include <span>

#include "calc/definitions.hpp"
#include "calc/syntax_tree.hpp"
#include "calc/units.hpp"

namespace boilerfn::calc {

using RangeUnits = std::map<const Definition*, Unit>;

// The unit of each range the trees pass to a user function, directly or through the formulas
// they use: that of the argument it is passed to, none where two uses disagree. A range passed
// to none is of plain numbers.
RangeUnits rangeUnits(std::span<const syntax::Expr* const> trees);

class UnitInference {
  public:
    explicit UnitInference(const RangeUnits& ranges) : ranges_(ranges) {}

    ValueUnits of(const syntax::Expr* tree);

  private:
    const RangeUnits& ranges_;
    std::map<const Definition*, ValueUnits> formulas_; // each formula inferred once

    ValueUnits of(const syntax::Number&);
    ValueUnits of(const syntax::Name& n);
    ValueUnits of(const syntax::Sign& s);
    ValueUnits of(const syntax::Chain& c);
    ValueUnits of(const syntax::Power& p);
    ValueUnits of(const syntax::Indexed& x);
    ValueUnits of(const syntax::Group& g);
    ValueUnits of(const syntax::Call& c);
    ValueUnits of(const syntax::Array& a);
};

} // namespace boilerfn::calc
