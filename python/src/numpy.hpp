// The NumPy C API as this extension uses it: the array and ufunc tables, imported once (in
// ufuncs.cpp) and shared by the extension's files, and the whole API of the NumPy it is built
// against (NumPy 2 shows its newer functions only to builds that target it).
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#define NPY_TARGET_VERSION NPY_API_VERSION
#define PY_ARRAY_UNIQUE_SYMBOL boilerfn_python_array_api
#define PY_UFUNC_UNIQUE_SYMBOL boilerfn_python_ufunc_api
#ifndef BOILERFN_IMPORTS_NUMPY
#define NO_IMPORT_ARRAY
#define NO_IMPORT_UFUNC
#endif
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

// NumPy 2.0 and later: the ArrayMethod API (public since 2.0), through which a loop learns
// where a ufunc call begins and ends. NumPy 1.x has only the legacy loops.
#if NPY_ABI_VERSION >= 0x02000000
#define BOILERFN_ARRAY_METHODS 1
#include <numpy/dtype_api.h>
#else
#define BOILERFN_ARRAY_METHODS 0
#endif
