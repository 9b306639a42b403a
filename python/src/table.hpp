// What the ufuncs take from the catalogue: the kind and length of each composition
// argument, the columns of a row result, the docstrings and the table that
// boilerfn.catalogue() returns.
#pragma once

#include <Python.h>

#include <string>

#include "host/catalogue.hpp"

namespace boilerfn::python {

// "current", "legacy" or "if97": the edition this module is built as.
const char* editionName();
// The Python module of this edition's functions: "boilerfn", "boilerfn.legacy", "boilerfn.if97".
std::string moduleName();

// Whether this edition's combustion model has a formula for a fuel vector of `length` components.
bool countedFuelAdmits(int length);
// The columns the composition row of `row` must have: those its routine reads.
int plainFuelLength(const host::CatalogueRow& row);
// Why a composition of `length` components does not fit argument `index` of `row`.
std::string compositionShapeMessage(const host::CatalogueRow& row, int index, long long length);

// A number as the docstrings and messages write it: 10 significant digits.
std::string formatNumber(double x);

// The ufunc's docstring, with the value of its example in this edition (python/src/example.hpp;
// none where it is "").
std::string docstring(const host::CatalogueRow& row, const std::string& exampleValue);

// A list with one dict per row of this edition, in catalogue order.
PyObject* catalogueTable();

} // namespace boilerfn::python
