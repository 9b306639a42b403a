// What the calculator shows of a user function beyond its host record: the unit of its result
// and of its arguments, the note on a value that is no ordinary number, and the message of an
// error code. All of it comes from the catalogue of user functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/catalogue.hpp"
#include "host/host_types.hpp"

namespace boilerfn::calc {

// The edition whose catalogue rows describe the functions (the current one unless chosen).
void useEdition(host::Edition edition);

// A function the loaded library registered: its host record and its catalogue row.
struct UserFunction {
    const FunctionRecord* record = nullptr; // nullptr: no function of that name
    const host::CatalogueRow* row = nullptr;
};

// The registered function of that name (record nullptr when there is none).
UserFunction findUserFunction(const std::string& name);

// The names of the functions the loaded library registered, in the order it registered them.
std::vector<std::string_view> userFunctionNames();

// Unit of the function's result (of every element of a row result), "" when it has none.
std::string_view resultUnit(const UserFunction& function);

// Units of the columns of a row result whose columns differ in unit, else empty.
std::span<const char* const> columnUnits(const UserFunction& function);

// Unit of argument `index` (0-based), "" when it has none.
std::string_view argumentUnit(const UserFunction& function, std::size_t index);

// Why `value`, returned by the function, is no ordinary number ("" when it is one): NaN where
// the function defines no value, or the marker a function returns outside its domain.
std::string undefinedNote(const UserFunction& function, double value);

// The message of error `code` returned by the function for the scalar arguments `args` (NaN
// in place of an array): the argument out of its range, or the condition that failed, with
// the host's own text and the code.
std::string errorMessage(const UserFunction& function, const std::vector<double>& args,
                         std::int32_t code);

} // namespace boilerfn::calc
