// What a name that stands for nothing may have meant: the nearest of the names there are.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace boilerfn::calc {

// The candidate nearest to `name`, or "": one that differs from it in case only, else the one
// fewest edits away (a character inserted, removed, replaced, or two swapped; case aside), at
// most one edit for a name of up to four characters and two for a longer one (up to 64). The
// first candidate wins a tie.
std::string nearestName(std::string_view name, std::span<const std::string_view> candidates);

} // namespace boilerfn::calc
