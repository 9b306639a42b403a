// The example of a ufunc's docstring in the edition of its module: the catalogue's example
// call, evaluated when the module is made through the ufunc's own adapter, as the
// calculator's help evaluates it through the edition it has loaded.
#pragma once

#include <string>

#include "python/src/loops.hpp"

namespace boilerfn::python {

// The value of the row's example in this edition at 10 significant digits ("3439.642893", a
// row result "[0.6801591205, 1.0519575, ...]"); "" where the example does not hold in this
// edition (host::exampleHolds) or returns an error code.
std::string exampleValue(const UFuncPlan& plan);

} // namespace boilerfn::python
