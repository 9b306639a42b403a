// The table planner: the ranges a line uses, the rows of their product, and the evaluation of
// a table's columns in every row.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/definitions.hpp"
#include "calc/expression_units.hpp"
#include "calc/syntax_tree.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

// One cell of a table: a value, or the failure of that point.
struct Cell {
    bool failed = false;
    Value value;
    Failure error;
};

// A column of a table: its bound expression, its heading (the name it defines, or its text),
// and the worksheet line it comes from (0 for the command line).
struct Column {
    std::shared_ptr<const syntax::Expr> tree;
    std::string heading;
    std::size_t line = 0;
};

// A table to print: the ranges it runs over (outermost first) and its columns.
struct TablePlan {
    std::vector<DefinitionPtr> ranges;
    std::vector<Column> columns;
};

// The units of a table's headings: of its ranges and of its columns, from their expressions.
struct TableUnits {
    std::vector<Unit> ranges;
    std::vector<ValueUnits> columns;
};
TableUnits tableUnits(const TablePlan& plan);

// The ranges the trees use, directly or through the formulas of names defined over ranges, in
// the order they were defined.
std::vector<DefinitionPtr> rangesUsedBy(std::span<const syntax::Expr* const> trees);

// Number of rows of a table over `ranges`, or 0 when it would exceed kMaxRangePoints.
std::size_t rowCount(std::span<const DefinitionPtr> ranges);

// Evaluates every row of a plan: row(points, cells) with the range values of the row and one
// cell per column, the last range running fastest. Stops and returns false when row returns
// false.
using RowSink = std::function<bool(const std::vector<double>&, const std::vector<Cell>&)>;
bool tabulate(const TablePlan& plan, const RowSink& row);

} // namespace boilerfn::calc
