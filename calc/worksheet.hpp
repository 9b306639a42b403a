// Worksheet evaluation of the calculator: a line is an assignment `name := expression`, a
// range `name := first : last : step`, or an expression; expressions are numbers, names,
// calls of registered user functions and of sqrt, exp, ln, log10, abs, min and max, the
// constant pi, arrays `[a, b, c; d, e, f]` (rows separated by `;`), indexing from 0
// (`v[1]`, `m[1, 2]`), parentheses, unary minus and + - * / ^ on scalars. `#` starts a
// comment. A line that uses a range, directly or through a name defined from one, is a table:
// one row per point of the product of the ranges it uses.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace boilerfn::calc {

// A scalar, or a matrix of real parts stored row by row, with the unit of its elements ("" when
// none is known) and, for a value that is not an ordinary number, a note saying why.
struct Value {
    std::vector<double> data{0.0};
    std::size_t rows = 1;
    std::size_t cols = 1;
    bool isArray = false;
    std::string unit;
    std::string note;

    static Value scalar(double x, std::string unit = {}) {
        Value v;
        v.data[0] = x;
        v.unit = std::move(unit);
        return v;
    }
};

// What went wrong on a line: the column (1-based, 0 when it concerns the whole line) and a
// message; `code` is the status of a user function that reported an error, else 0.
struct Failure {
    std::size_t column = 0;
    std::string message;
    std::int32_t code = 0;
};

// A range of points first, first + step, ... up to last (included when it is reached within
// rounding): `count` points, at most kMaxRangePoints.
struct Range {
    double first = 0.0;
    double step = 1.0;
    std::size_t count = 0;
    std::string unit; // the unit of the argument the range feeds, once a call has shown it

    double at(std::size_t i) const { return first + static_cast<double>(i) * step; }
};

inline constexpr std::size_t kMaxRangePoints = 10'000'000;

// Makes a range from its bounds and step, or says why there is none.
bool makeRange(double first, double last, double step, Range& range, std::string& why);

// One cell of a table: a value, or the failure of that point.
struct Cell {
    bool failed = false;
    Value value;
    Failure error;
};

// A table to print: the ranges it runs over (outermost first) and its columns.
struct TablePlan {
    std::vector<std::string> ranges;  // names of the ranges, in the order they were defined
    std::vector<std::string> columns; // the expressions, one column each
    std::vector<std::string> headers; // the heading of each expression column
};

// Outcome of one line: nothing (blank or comment), a value, an assignment, a range, a table,
// or a failure.
struct LineResult {
    enum Kind { empty, value, assignment, range, table, failure } kind = empty;
    std::string name;    // the assigned name
    std::string text;    // the expression as written
    std::string comment; // the comment after '#', without the '#' and the blanks around it
    Value result;
    Failure error;
    TablePlan plan; // for a table
};

class Worksheet {
  public:
    LineResult evaluate(const std::string& line);

    // A table of the expressions over the ranges `ranges` ("t = 300 : 600 : 20" each, the
    // ranges defined in this order before the expressions are read). Returns a failure, or an
    // empty result and the plan in `plan`.
    LineResult planTable(const std::vector<std::string>& ranges,
                         const std::vector<std::string>& expressions);

    // Evaluates every row of a plan: row(points, cells) with the range values of the row and
    // one cell per column. Stops and returns false when row returns false.
    using RowSink = std::function<bool(const std::vector<double>&, const std::vector<Cell>&)>;
    bool tabulate(const TablePlan& plan, const RowSink& row);

    // The range of a name in this worksheet, or nullptr.
    const Range* rangeOf(const std::string& name) const;

  private:
    struct Binding {
        enum Kind { plain, rangeOfPoints, formulaOverRanges } kind = plain;
        Value value;
        Range range;
        std::string formula;             // an expression over ranges
        std::vector<std::string> ranges; // the ranges the formula uses
        std::size_t order = 0;           // when the name was (last) defined
    };
    friend class Parser;

    std::vector<std::string> rangesUsedBy(const std::string& text) const;
    void bind(const std::string& name, Binding binding);
    void clearPoints(); // ends the evaluation of a row

    std::map<std::string, Binding> bindings_;
    std::map<std::string, double> points_; // the range values of the row being evaluated
    std::vector<std::string> evaluating_;  // the names over ranges being evaluated, outermost first
    std::map<std::string, Value> formulaValues_; // the values they have in the row
    std::size_t defined_ = 0;
};

// A number as the calculator prints it: `digits` significant digits in fixed notation when
// its magnitude is from 1e-4 to below 1e15 (integral digits beyond `digits` kept, as a
// spreadsheet shows them), in scientific notation otherwise; NaN, Inf and -Inf.
std::string formatNumber(double x, int digits);

// Characters of a UTF-8 text, not bytes: the columns a terminal gives it.
std::size_t displayWidth(const std::string& text);

// A value as the calculator prints it: a number, or a matrix as [a, b, c; d, e, f].
std::string format(const Value& value, int digits);

} // namespace boilerfn::calc
