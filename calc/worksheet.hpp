// Worksheet evaluation of the calculator: a line is an assignment `name := expression`, a
// range `name := first : last : step`, or an expression; expressions are numbers, names,
// calls of registered user functions and of sqrt, exp, ln, log10, abs, min and max, the
// constant pi, arrays `[a, b, c; d, e, f]` (rows separated by `;`), indexing from 0
// (`v[1]`, `m[1, 2]`), parentheses, unary minus and + - * / ^ on scalars. `#` starts a
// comment. A line that uses a range, directly or through a name defined from one, is a table:
// one row per point of the product of the ranges it uses. A worksheet is read top-down: a
// line uses the definitions its names have where it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/definitions.hpp"
#include "calc/number_format.hpp"
#include "calc/range.hpp"
#include "calc/table.hpp"
#include "calc/units.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

// Outcome of one line: nothing (blank or comment), a value, an assignment, a range, a table,
// or a failure.
struct LineResult {
    enum Kind { empty, value, assignment, range, table, failure } kind = empty;
    std::string name;    // the assigned name
    std::string text;    // the expression as written
    std::string comment; // the comment after '#', without the '#' and the blanks around it
    Value result;
    ValueUnits units; // of a value or an assignment
    Failure error;
    bool usage = false; // a failure of the arguments of --table, not of a line
    Range points;       // for a range
    TablePlan plan;     // for a table
};

// What an argument of --table is: a range 'name=first:last:step', a named column 'name=expr',
// or an expression.
enum class TableArgument { range, namedColumn, expression };
TableArgument tableArgumentKind(std::string_view argument);

class Worksheet {
  public:
    LineResult evaluate(std::string_view line);

    // A table of the arguments of --table, in their order: ranges ('t=300:600:20'), named
    // columns ('h=h_tp(t, 13.5)', which later columns may use) and expressions, over the
    // ranges given and those of this worksheet the columns use. Returns a failure, or a table
    // with its plan.
    LineResult planTable(const std::vector<std::string>& arguments);

    // The range of a name in this worksheet, or nullptr.
    const Range* rangeOf(const std::string& name) const;

  private:
    Definitions names_;
    std::size_t defined_ = 0;

    void bind(syntax::Expr* tree) const;
    DefinitionPtr define(const std::string& name, Definition definition);
};

} // namespace boilerfn::calc
