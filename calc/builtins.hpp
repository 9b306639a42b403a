// The functions of the worksheet language itself, beside the user functions: sqrt, exp, ln,
// log10 and abs of a scalar, min and max of scalars and array elements.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calc/units.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

struct Builtin;

// The built-in function of that name, or nullptr.
const Builtin* findBuiltin(std::string_view name);

// The names of the built-in functions.
std::vector<std::string_view> builtinNames();

// Its value for evaluated arguments; `at` is the column of the call, `firstAt` that of its
// first argument (0-based). Throws the Failure of a wrong number of arguments or of an array
// where a scalar is taken.
Value applyBuiltin(const Builtin& builtin, std::span<const Value> arguments, std::size_t at,
                   std::size_t firstAt);

// The unit of its value for arguments of units `arguments`.
Unit builtinUnit(const Builtin& builtin, std::span<const Unit> arguments);

} // namespace boilerfn::calc
