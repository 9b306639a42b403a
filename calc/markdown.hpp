// The function reference as Markdown, made from the catalogue: the tables of the
// documentation (docs/*.md and docs/cpp_api.md are written from it; see scripts/docs).
#pragma once

#include <cstdio>

#include "host/catalogue.hpp"

namespace boilerfn::calc {

// For every field of an edition a heading ("## saturation line"), the table of its functions
// (signature, result, unit, the checks and their codes) and what they follow; then, headed
// "## C++ routines", the routine behind every user function with its header and what the
// adapter does beside calling it.
void listMarkdown(std::FILE* out, host::Edition edition);

} // namespace boilerfn::calc
