// The user functions of one edition as NumPy ufuncs. Each catalogue row of the edition becomes
// one ufunc whose inner loop calls the row's adapter (record.routine) once per element with
// host records, exactly as the calculation host calls it (python/src/loops.cpp).
//
// Functions of scalar arguments are plain ufuncs; a function with a composition argument is a
// generalized ufunc whose composition has a core dimension of its length ("(),(n)->()"), and a
// row result a fixed trailing dimension ("(n),()->(4)"). Every ufunc takes float64, complex128
// and object operands (python/src/numpy_loops.cpp).
//
// Built once per edition: BOILERFN_MODULE names the module (_core, _legacy or _if97).
#define BOILERFN_IMPORTS_NUMPY
#include "python/src/numpy.hpp"

#include <cmath>
#include <cstring>
#include <deque>
#include <string>

#include "host/catalogue.hpp"
#include "python/src/errstate.hpp"
#include "python/src/example.hpp"
#include "python/src/numpy_loops.hpp"
#include "python/src/states.hpp"
#include "python/src/table.hpp"

namespace boilerfn::python {
namespace {

using host::CatalogueRow;

// A plan and the loop table NumPy keeps for its ufunc; stable addresses.
struct UFuncEntry {
    UFuncPlan plan;
    PyUFuncGenericFunction functions[kOperandKinds];
    void* data[kOperandKinds];
};
std::deque<UFuncEntry> entries;

ErrState& (*errState)() = nullptr;

PyObject* makeUFunc(const CatalogueRow& row) {
    UFuncEntry& entry = entries.emplace_back();
    UFuncPlan& plan = entry.plan;
    plan.row = &row;
    plan.argCount = static_cast<int>(row.record.argCount);
    plan.fuelArgument = -1;
    plan.countedFuel = false;
    for (int i = 0; i < plan.argCount; ++i)
        if (row.record.argTypes[i] == kArrayType) {
            plan.fuelArgument = i;
            plan.countedFuel = row.args[i].kind == host::ArgumentKind::countedFuel;
        }
    plan.resultColumns = row.resultColumns;
    plan.rowLength = plan.fuelArgument >= 0 && !plan.countedFuel ? plainFuelLength(row) : 0;
    plan.marker = host::markerValue(row.doc.marker);
    const bool composition = plan.fuelArgument >= 0 || plan.resultColumns > 0;
    plan.batch = composition ? nullptr : host::batchAdapterOf(row);
    plan.real = realLoopOf(row, plan.argCount, composition);
    if (composition) {
        for (int i = 0; i < plan.argCount; ++i)
            plan.signature += std::string(i ? "," : "") + (i == plan.fuelArgument ? "(n)" : "()");
        plan.signature += "->(";
        if (plan.resultColumns > 0)
            plan.signature += std::to_string(plan.resultColumns);
        plan.signature += ")";
    }
    plan.doc = docstring(row, exampleValue(plan));
    return makeUFuncObject(plan, entry.functions, entry.data);
}

// ---- module functions ---------------------------------------------------------------------

PyObject* setModes(PyObject*, PyObject* args) {
    int range = -1, undefined = -1;
    if (!PyArg_ParseTuple(args, "ii", &range, &undefined))
        return nullptr;
    ErrState& state = errState();
    PyObject* old = Py_BuildValue("ii", state.rangeMode, state.undefinedMode);
    if (range >= 0)
        state.rangeMode = range;
    if (undefined >= 0)
        state.undefinedMode = undefined;
    return old;
}

PyObject* table(PyObject*, PyObject*) {
    return catalogueTable();
}

PyMethodDef methods[] = {
    {"_set_modes", setModes, METH_VARARGS,
     "Sets the calling thread's (range, undefined) modes, -1 keeping one; returns the old."     },
    {    "_table",    table,  METH_NOARGS, "The catalogue rows of this edition as dictionaries."},
    {     nullptr,  nullptr,            0,                                               nullptr},
};

#define BOILERFN_STRINGIFY_(x) #x
#define BOILERFN_STRINGIFY(x) BOILERFN_STRINGIFY_(x)
#define BOILERFN_CONCAT_(a, b) a##b
#define BOILERFN_CONCAT(a, b) BOILERFN_CONCAT_(a, b)

PyModuleDef moduleDef = {
    PyModuleDef_HEAD_INIT,
    "boilerfn." BOILERFN_STRINGIFY(BOILERFN_MODULE),
    "The user functions of one edition of boilerfn as NumPy ufuncs.",
    -1,
    methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

ErrState& localErrState() {
    thread_local ErrState state;
    return state;
}

// The errstate of the calling thread lives in the current edition's module; the legacy
// module takes it from there, so that one boilerfn.errstate governs both.
bool bindErrState(PyObject* module) {
    if (std::strcmp(BOILERFN_STRINGIFY(BOILERFN_MODULE), "_core") == 0) {
        errState = &localErrState;
        PyObject* capsule = PyCapsule_New(reinterpret_cast<void*>(&localErrState),
                                          "boilerfn._core._errstate", nullptr);
        return capsule != nullptr && PyModule_AddObject(module, "_errstate", capsule) == 0;
    }
    errState = reinterpret_cast<ErrState& (*)()>(PyCapsule_Import("boilerfn._core._errstate", 0));
    return errState != nullptr;
}

} // namespace

ErrState& threadErrState() {
    return errState();
}

} // namespace boilerfn::python

PyMODINIT_FUNC BOILERFN_CONCAT(PyInit_, BOILERFN_MODULE)() {
    using namespace boilerfn::python;
    import_array();
    import_umath();
    installResultAllocator();
    PyObject* module = PyModule_Create(&moduleDef);
    if (module == nullptr)
        return nullptr;
    if (!bindErrState(module)) {
        Py_DECREF(module);
        return nullptr;
    }
    PyObject* ufuncs = PyDict_New();
    for (std::size_t i = 0; i < boilerfn::host::catalogueSize; ++i) {
        const boilerfn::host::CatalogueRow& row = boilerfn::host::catalogue[i];
        if (!boilerfn::host::inEdition(row, boilerfn::host::builtEdition))
            continue;
        PyObject* ufunc = makeUFunc(row);
        if (ufunc == nullptr || PyDict_SetItemString(ufuncs, row.record.name, ufunc) != 0) {
            Py_XDECREF(ufunc);
            Py_DECREF(ufuncs);
            Py_DECREF(module);
            return nullptr;
        }
        Py_DECREF(ufunc);
    }
    PyModule_AddObject(module, "ufuncs", ufuncs);
    if (!addStateUfuncs(module)) {
        Py_DECREF(module);
        return nullptr;
    }
    PyModule_AddStringConstant(module, "edition", editionName());
    return module;
}
