// The states of water and steam as ufuncs: for each pair the edition's steam core solves
// ((t, p), (p, h), (p, s), (t, v)), one ufunc that solves each state once and writes all its
// properties, which boilerfn.State reads.
#pragma once

#include <Python.h>

namespace boilerfn::python {

// Adds to `module` the dict `states` of these ufuncs by pair ("tp", "ph", "ps", "tv"); false,
// with a Python error set, when that fails.
bool addStateUfuncs(PyObject* module);

} // namespace boilerfn::python
