// The interactive session: the calculator on a terminal, a worksheet read as it is typed.
#pragma once

#include "calc/options.hpp"

namespace boilerfn::calc {

// Reads lines with editing and history until Ctrl-D or :quit, evaluating each at once with the
// definitions of the lines before it; lines beginning with ':' are the session's commands.
// Returns kOk.
int runSession(const Options& options);

} // namespace boilerfn::calc
