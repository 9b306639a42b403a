// The calculator's documentation of the user functions, made from the catalogue: the list by
// field and the help of one function.
#pragma once

#include <cstdio>
#include <string>

#include "host/catalogue.hpp"

namespace boilerfn::calc {

// name(a, b, c) with the argument names of the row.
std::string signature(const host::CatalogueRow& row);

// The functions of an edition by field, each with its parameters and English summary; with a
// WORD only those whose name or summary contains it (case aside). Returns how many it listed.
int listFunctions(std::FILE* out, host::Edition edition, const std::string& word);

// The help of a function: parameters with their units and ranges, the result and its unit,
// the error codes with an English gloss beside the host's text, what it returns outside its
// domain, the registered strings and its example evaluated through the substitute host (in
// every edition the example holds in: not in the legacy one for a fuel vector).
std::string helpText(const host::CatalogueRow& row, host::Edition edition, int digits, bool units);

} // namespace boilerfn::calc
