// Worksheet evaluation of the calculator: a line is an assignment `name := expression` or an
// expression; expressions are numbers, names, calls of registered user functions, arrays
// `[a, b, c; d, e, f]` (rows separated by `;`), parentheses, unary minus and + - * / ^ on
// scalars. `#` starts a comment.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace boilerfn::calc {

// A scalar, or a matrix of real parts stored row by row.
struct Value {
    std::vector<double> data{0.0};
    std::size_t rows = 1;
    std::size_t cols = 1;
    bool isArray = false;

    static Value scalar(double x) { return Value{{x}, 1, 1, false}; }
};

// What went wrong on a line: the column (1-based, 0 when it concerns the whole line) and a
// message; `code` is the status of a user function that reported an error, else 0.
struct Failure {
    std::size_t column = 0;
    std::string message;
    std::int32_t code = 0;
};

// Outcome of one line: nothing (blank or comment), a value, an assignment, or a failure.
struct LineResult {
    enum Kind { empty, value, assignment, failure } kind = empty;
    std::string name; // the assigned name
    std::string text; // the expression as written
    Value result;
    Failure error;
};

class Worksheet {
  public:
    LineResult evaluate(const std::string& line);

  private:
    std::map<std::string, Value> variables_;
};

// A value as the calculator prints it: a number with `digits` significant digits, or a
// matrix as [a, b, c; d, e, f].
std::string format(const Value& value, int digits);

} // namespace boilerfn::calc
