// The values a worksheet computes, and what a line reports when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace boilerfn::calc {

// A scalar, or a matrix of real parts stored row by row, and for a value that is not an
// ordinary number, a note saying why (it stays with that value: a NaN, or a function's marker,
// not what arithmetic makes of it). Its unit follows from its expression (calc/units.hpp).
struct Value {
    double number = 0.0;          // a scalar's value
    std::vector<double> elements; // an array's elements, row by row
    std::size_t rows = 1;
    std::size_t cols = 1;
    bool isArray = false;
    std::string note;

    // The scalar, or every element of the array.
    std::span<const double> numbers() const {
        return isArray ? std::span<const double>(elements) : std::span<const double>(&number, 1);
    }

    static Value scalar(double x) {
        Value v;
        v.number = x;
        return v;
    }
};

// The note that a result `x` made from an operand keeps of it: the operand's note where x is
// still the operand's value (a NaN from a NaN, a marker unchanged), else none.
inline std::string keptNote(double x, double operand, const std::string& note) {
    const bool same = x != x ? operand != operand : x == operand;
    return same ? note : std::string();
}

// What went wrong on a line: the column (1-based, 0 when it concerns the whole line) and a
// message; `code` is the status of a user function that reported an error, else 0.
struct Failure {
    std::size_t column = 0;
    std::string message;
    std::int32_t code = 0;
};

} // namespace boilerfn::calc
