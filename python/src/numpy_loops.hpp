// The ufunc objects of the extension, with their loops as the NumPy at hand calls them.
#pragma once

#include "python/src/loops.hpp"

namespace boilerfn::python {

// Makes the ufunc of `plan`; `functions` and `data` are kept by NumPy for the ufunc's life.
PyObject* makeUFuncObject(UFuncPlan& plan, PyUFuncGenericFunction (&functions)[kOperandKinds],
                          void* (&data)[kOperandKinds]);

// A loop of float64 operands that may stop its call: 0, or -1 with a Python exception set.
// `signals` lasts for the call, across the blocks NumPy hands the loop.
using Float64Loop = int (*)(const void* data, SignalWatch& signals, char** args,
                            const npy_intp* dimensions, const npy_intp* steps);

// Makes a ufunc of `nin` float64 arguments and `nout` float64 results computed by `loop` on
// `data` (kept for the ufunc's life); arguments of another type are cast to float64 where
// NumPy's casting rule admits it.
PyObject* makeFloat64UFunc(const char* name, const char* doc, int nin, int nout, Float64Loop loop,
                           const void* data);

} // namespace boilerfn::python
