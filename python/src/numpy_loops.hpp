// The ufunc object of a plan, with its loops as the NumPy at hand calls them.
#pragma once

#include "python/src/loops.hpp"

namespace boilerfn::python {

// Makes the ufunc of `plan`; `functions` and `data` are kept by NumPy for the ufunc's life.
PyObject* makeUFuncObject(UFuncPlan& plan, PyUFuncGenericFunction (&functions)[kOperandKinds],
                          void* (&data)[kOperandKinds]);

} // namespace boilerfn::python
