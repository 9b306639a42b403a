// How NumPy calls the loops, and so where a ufunc call begins and ends.
//
// NumPy 2: each ufunc has an ArrayMethod per operand kind and a promoter that leads every
// other call to one of them; get_loop starts the call's tally, the tally's free function ends
// the call and makes its report, with the GIL, where an exception still fails the call.
// NumPy 2.1 and later also show the ufunc its core dimensions once per call, before any loop.
//
// NumPy 1.x: legacy loops, one per operand kind. Its ArrayMethod API is an experimental one
// that loads only with NUMPY_EXPERIMENTAL_DTYPE_API=1 in the environment, and a legacy loop
// is called once per block of a call (a buffered cast is 8192 elements a block; a transposed
// operand, a block per row) with no sign of where the call begins or ends, so a report made by
// the loops alone would come once per block. The loop selector of 1.x's ufunc object, called
// once per call, starts the tally there, and the first block that finds something reports it.
//
// The ufuncs of float64 operands alone (the states of water and steam, makeFloat64UFunc) go
// the same two ways, with a watch for Ctrl-C that lasts for the call in place of a tally.
#include "python/src/numpy_loops.hpp"

#include <cfenv>
#include <deque>
#include <new>

namespace boilerfn::python {
namespace {

int kindOf(int typeNum) {
    for (int kind = 0; kind < kOperandKinds; ++kind)
        if (kOperandTypes[kind] == typeNum)
            return kind;
    return kReal;
}

Loop loopOf(const UFuncPlan& plan, int kind) {
    return kind == kReal ? plan.real : kLoops[kind];
}

// A ufunc of makeFloat64UFunc: its loop, and the legacy loop table NumPy 1.x keeps; stable
// addresses.
struct Float64UFunc {
    PyObject* ufunc;
    Float64Loop loop;
    const void* data;
    PyUFuncGenericFunction functions[1];
    void* loopData[1];
    char types[NPY_MAXARGS];
};
std::deque<Float64UFunc> float64UFuncs;

#if BOILERFN_ARRAY_METHODS

// One call: its plan, its loop and its tally (NumPy's auxiliary data of the call).
struct Call {
    NpyAuxData base;
    const UFuncPlan* plan;
    Loop loop;
    CallTally tally;
};

void endCall(NpyAuxData* data) {
    Call* call = reinterpret_cast<Call*>(data);
    {
        const Gil gil;
        reportCall(*call->plan, call->tally, true);
    }
    delete call;
}

int runCall(PyArrayMethod_Context*, char* const* args, const npy_intp* dimensions,
            const npy_intp* steps, NpyAuxData* data) {
    Call& call = *reinterpret_cast<Call*>(data);
    if (call.tally.failed)
        return -1;
    return call.loop(*call.plan, call.tally, const_cast<char**>(args), dimensions, steps);
}

// The plans by ufunc, for get_loop, which learns the ufunc from its context.
std::vector<std::pair<PyObject*, const UFuncPlan*>> plansByUFunc;

const UFuncPlan* planFor(PyObject* ufunc) {
    for (const auto& [object, plan] : plansByUFunc)
        if (object == ufunc)
            return plan;
    return nullptr;
}

int startCall(PyArrayMethod_Context* context, int, int, const npy_intp*,
              PyArrayMethod_StridedLoop** loop, NpyAuxData** data, NPY_ARRAYMETHOD_FLAGS* flags) {
    const UFuncPlan* plan = planFor(context->caller);
    if (plan == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "boilerfn: a loop called without its ufunc");
        return -1;
    }
    const int kind = kindOf(context->descriptors[0]->type_num);
    Call* call =
        new (std::nothrow) Call{{}, plan, loopOf(*plan, kind), CallTally(threadErrState())};
    if (call == nullptr) {
        PyErr_NoMemory();
        return -1;
    }
    call->base.free = &endCall;
    call->base.clone = nullptr;
    *loop = &runCall;
    *data = &call->base;
    // The library's floating-point flags are its own business (its undefined values are
    // reported by the tally); object operands need the Python API.
    *flags = static_cast<NPY_ARRAYMETHOD_FLAGS>(NPY_METH_NO_FLOATINGPOINT_ERRORS |
                                                (kind == kObject ? NPY_METH_REQUIRES_PYAPI : 0));
    return 0;
}

// The loop a call of these argument types takes: that of objects if one is an object (or a
// long double beside a complex), else long double, complex128 or float64; the arguments are
// cast to its type where NumPy admits the cast (strings, dates and the like it refuses).
int kindOfOperands(int count, PyArray_DTypeMeta* const operands[]) {
    bool complex = false, longDouble = false;
    for (int i = 0; i < count; ++i) {
        PyArray_DTypeMeta* dtype = operands[i];
        if (dtype == &PyArray_ObjectDType)
            return kObject;
        longDouble |= dtype == &PyArray_LongDoubleDType;
        complex |= dtype == &PyArray_CFloatDType || dtype == &PyArray_CDoubleDType ||
                   dtype == &PyArray_CLongDoubleDType || dtype == &PyArray_PyComplexDType;
    }
    return longDouble ? (complex ? kObject : kLongDouble) : complex ? kComplex : kReal;
}

int promote(PyObject* ufunc, PyArray_DTypeMeta* const operands[], PyArray_DTypeMeta* const[],
            PyArray_DTypeMeta* promoted[]) {
    const UFuncPlan* plan = planFor(ufunc);
    if (plan == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "boilerfn: a promoter called without its ufunc");
        return -1;
    }
    PyArray_Descr* operand =
        PyArray_DescrFromType(kOperandTypes[kindOfOperands(plan->argCount, operands)]);
    PyArray_Descr* result = PyArray_DescrFromType(NPY_DOUBLE);
    for (int a = 0; a < plan->argCount; ++a) {
        promoted[a] = NPY_DTYPE(operand);
        Py_INCREF(promoted[a]);
    }
    promoted[plan->argCount] = NPY_DTYPE(result);
    Py_INCREF(promoted[plan->argCount]);
    Py_DECREF(operand);
    Py_DECREF(result);
    return 0;
}

#if defined(NPY_2_1_API_VERSION) && NPY_FEATURE_VERSION >= NPY_2_1_API_VERSION
#define BOILERFN_CORE_DIMENSION_CHECK 1
// NumPy 2.1 and later show a generalized ufunc the sizes of its core dimensions once per call,
// before any loop runs, and also for a call of no elements, which runs none: a composition of
// a length no formula takes is refused there, whatever the number of elements.
int checkCoreDimensions(PyUFuncObject* ufunc, npy_intp* sizes) {
    const UFuncPlan* plan = planFor(reinterpret_cast<PyObject*>(ufunc));
    if (plan == nullptr || plan->fuelArgument < 0)
        return 0;
    const npy_intp length = sizes[ufunc->core_dim_ixs[ufunc->core_offsets[plan->fuelArgument]]];
    if (admittedLength(*plan, length))
        return 0;
    refuseLength(*plan, length);
    return -1;
}
#else
#define BOILERFN_CORE_DIMENSION_CHECK 0
#endif

// The loops of the four operand kinds, and the promoter that leads every other call to one.
bool addLoops(PyObject* ufunc, const UFuncPlan& plan) {
    plansByUFunc.emplace_back(ufunc, &plan);
    for (int kind = 0; kind < kOperandKinds; ++kind) {
        PyArray_DTypeMeta* dtypes[kMaxArguments + 1];
        PyArray_Descr* operand = PyArray_DescrFromType(kOperandTypes[kind]);
        PyArray_Descr* result = PyArray_DescrFromType(NPY_DOUBLE);
        for (int a = 0; a < plan.argCount; ++a)
            dtypes[a] = NPY_DTYPE(operand);
        dtypes[plan.argCount] = NPY_DTYPE(result);
        PyType_Slot slots[] = {
            {NPY_METH_get_loop, reinterpret_cast<void*>(&startCall)},
            {                0,                             nullptr},
        };
        PyArrayMethod_Spec method{plan.row->record.name,
                                  plan.argCount,
                                  1,
                                  NPY_NO_CASTING,
                                  kind == kObject ? NPY_METH_REQUIRES_PYAPI
                                                  : static_cast<NPY_ARRAYMETHOD_FLAGS>(0),
                                  dtypes,
                                  slots};
        const int status = PyUFunc_AddLoopFromSpec(ufunc, &method);
        Py_DECREF(operand);
        Py_DECREF(result);
        if (status < 0)
            return false;
    }
    // Any argument types (np.dtype matches every DType), the output left to the loop.
    PyObject* types = PyTuple_New(plan.argCount + 1);
    if (types == nullptr)
        return false;
    for (int a = 0; a < plan.argCount; ++a) {
        Py_INCREF(&PyArrayDescr_Type);
        PyTuple_SET_ITEM(types, a, reinterpret_cast<PyObject*>(&PyArrayDescr_Type));
    }
    Py_INCREF(Py_None);
    PyTuple_SET_ITEM(types, plan.argCount, Py_None);
    PyObject* promoter =
        PyCapsule_New(reinterpret_cast<void*>(&promote), "numpy._ufunc_promoter", nullptr);
    const int status = promoter != nullptr ? PyUFunc_AddPromoter(ufunc, types, promoter) : -1;
    Py_DECREF(types);
    Py_XDECREF(promoter);
    return status == 0;
}

// One call of a ufunc of makeFloat64UFunc.
struct Float64Call {
    NpyAuxData base;
    const Float64UFunc* ufunc;
    SignalWatch signals;
};

int runFloat64Call(PyArrayMethod_Context*, char* const* args, const npy_intp* dimensions,
                   const npy_intp* steps, NpyAuxData* data) {
    Float64Call& call = *reinterpret_cast<Float64Call*>(data);
    return call.ufunc->loop(call.ufunc->data, call.signals, const_cast<char**>(args), dimensions,
                            steps);
}

int startFloat64Call(PyArrayMethod_Context* context, int, int, const npy_intp*,
                     PyArrayMethod_StridedLoop** loop, NpyAuxData** data,
                     NPY_ARRAYMETHOD_FLAGS* flags) {
    const Float64UFunc* ufunc = nullptr;
    for (const Float64UFunc& made : float64UFuncs)
        if (made.ufunc == context->caller)
            ufunc = &made;
    Float64Call* call = ufunc != nullptr ? new (std::nothrow) Float64Call{{}, ufunc, {}} : nullptr;
    if (call == nullptr) {
        if (ufunc == nullptr)
            PyErr_SetString(PyExc_RuntimeError, "boilerfn: a loop called without its ufunc");
        else
            PyErr_NoMemory();
        return -1;
    }
    call->base.free = [](NpyAuxData* made) { delete reinterpret_cast<Float64Call*>(made); };
    call->base.clone = nullptr;
    *loop = &runFloat64Call;
    *data = &call->base;
    *flags = NPY_METH_NO_FLOATINGPOINT_ERRORS;
    return 0;
}

// Every operand float64: NumPy then casts the arguments as its casting rule admits.
int promoteToFloat64(PyObject* ufunc, PyArray_DTypeMeta* const[], PyArray_DTypeMeta* const[],
                     PyArray_DTypeMeta* promoted[]) {
    for (int i = 0; i < reinterpret_cast<PyUFuncObject*>(ufunc)->nargs; ++i) {
        promoted[i] = &PyArray_DoubleDType;
        Py_INCREF(promoted[i]);
    }
    return 0;
}

bool addFloat64Loop(PyObject* ufunc, const char* name, int nin, int nout) {
    PyArray_DTypeMeta* dtypes[NPY_MAXARGS];
    for (int i = 0; i < nin + nout; ++i)
        dtypes[i] = &PyArray_DoubleDType;
    PyType_Slot slots[] = {
        {NPY_METH_get_loop, reinterpret_cast<void*>(&startFloat64Call)},
        {                0,                                    nullptr},
    };
    PyArrayMethod_Spec method{
        name, nin, nout, NPY_NO_CASTING, static_cast<NPY_ARRAYMETHOD_FLAGS>(0), dtypes, slots};
    if (PyUFunc_AddLoopFromSpec(ufunc, &method) < 0)
        return false;
    PyObject* types = PyTuple_New(nin + nout);
    if (types == nullptr)
        return false;
    for (int i = 0; i < nin + nout; ++i) {
        PyObject* any = i < nin ? reinterpret_cast<PyObject*>(&PyArrayDescr_Type) : Py_None;
        Py_INCREF(any);
        PyTuple_SET_ITEM(types, i, any);
    }
    PyObject* promoter =
        PyCapsule_New(reinterpret_cast<void*>(&promoteToFloat64), "numpy._ufunc_promoter", nullptr);
    const int status = promoter != nullptr ? PyUFunc_AddPromoter(ufunc, types, promoter) : -1;
    Py_DECREF(types);
    Py_XDECREF(promoter);
    return status == 0;
}

#else // NumPy 1.x

// The calling thread's current call.
struct LegacyCall {
    CallTally tally{ErrState{}};
    bool reported = false;
};
LegacyCall& currentCall() {
    thread_local LegacyCall call;
    return call;
}

template <int Kind>
void legacyLoop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    const UFuncPlan& plan = *static_cast<const UFuncPlan*>(data);
    LegacyCall& call = currentCall();
    if (call.tally.failed)
        return;
    if (loopOf(plan, Kind)(plan, call.tally, args, dimensions, steps) < 0 || call.reported)
        return;
    if (call.tally.rangeCount > 0 || call.tally.undefinedCount > 0 || call.tally.rowLength > 0) {
        const Gil gil;
        call.reported = true;
        if (reportCall(plan, call.tally, false) < 0)
            call.tally.failed = true;
        std::feclearexcept(FE_ALL_EXCEPT); // NumPy 1.x looks at them after the call
    }
}

// NumPy 1.x's documented loop selector, called once per call: the call's tally starts here.
int selectLoop(PyUFuncObject* ufunc, PyArray_Descr** dtypes, PyUFuncGenericFunction* loop,
               void** data, int* needsApi) {
    const int kind = kindOf(dtypes[0]->type_num);
    *loop = ufunc->functions[kind];
    *data = ufunc->data[kind];
    *needsApi = kind == kObject;
    currentCall() = LegacyCall{CallTally(threadErrState()), false};
    return 0;
}

// The calling thread's current call of a ufunc of makeFloat64UFunc.
struct LegacyFloat64Call {
    SignalWatch signals;
    bool failed = false;
};
LegacyFloat64Call& currentFloat64Call() {
    thread_local LegacyFloat64Call call;
    return call;
}

void legacyFloat64Loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    const Float64UFunc& ufunc = *static_cast<const Float64UFunc*>(data);
    LegacyFloat64Call& call = currentFloat64Call();
    if (!call.failed && ufunc.loop(ufunc.data, call.signals, args, dimensions, steps) < 0)
        call.failed = true;
}

int selectFloat64Loop(PyUFuncObject* ufunc, PyArray_Descr**, PyUFuncGenericFunction* loop,
                      void** data, int* needsApi) {
    *loop = ufunc->functions[0];
    *data = ufunc->data[0];
    *needsApi = 0;
    currentFloat64Call() = LegacyFloat64Call{};
    return 0;
}

constexpr PyUFuncGenericFunction kLegacyLoops[kOperandKinds] = {
    &legacyLoop<kReal>, &legacyLoop<kComplex>, &legacyLoop<kLongDouble>, &legacyLoop<kObject>};

#endif

} // namespace

PyObject* makeUFuncObject(UFuncPlan& plan, PyUFuncGenericFunction (&functions)[kOperandKinds],
                          void* (&data)[kOperandKinds]) {
    const char* signature = plan.signature.empty() ? nullptr : plan.signature.c_str();
#if BOILERFN_ARRAY_METHODS
    (void)functions;
    (void)data;
    PyObject* ufunc = PyUFunc_FromFuncAndDataAndSignature(
        nullptr, nullptr, nullptr, 0, plan.argCount, 1, PyUFunc_None, plan.row->record.name,
        plan.doc.c_str(), 0, signature);
    if (ufunc != nullptr && !addLoops(ufunc, plan))
        Py_CLEAR(ufunc);
#if BOILERFN_CORE_DIMENSION_CHECK
    if (ufunc != nullptr && signature != nullptr)
        reinterpret_cast<PyUFuncObject*>(ufunc)->process_core_dims_func = &checkCoreDimensions;
#endif
#else
    plan.types.clear();
    for (int kind = 0; kind < kOperandKinds; ++kind) {
        plan.types.insert(plan.types.end(), plan.argCount, static_cast<char>(kOperandTypes[kind]));
        plan.types.push_back(NPY_DOUBLE);
        functions[kind] = kLegacyLoops[kind];
        data[kind] = &plan;
    }
    PyObject* ufunc = PyUFunc_FromFuncAndDataAndSignature(
        functions, data, plan.types.data(), kOperandKinds, plan.argCount, 1, PyUFunc_None,
        plan.row->record.name, plan.doc.c_str(), 0, signature);
    if (ufunc != nullptr)
        reinterpret_cast<PyUFuncObject*>(ufunc)->legacy_inner_loop_selector = &selectLoop;
#endif
    return ufunc;
}

PyObject* makeFloat64UFunc(const char* name, const char* doc, int nin, int nout, Float64Loop loop,
                           const void* data) {
    Float64UFunc& made = float64UFuncs.emplace_back();
    made.loop = loop;
    made.data = data;
#if BOILERFN_ARRAY_METHODS
    made.ufunc = PyUFunc_FromFuncAndData(nullptr, nullptr, nullptr, 0, nin, nout, PyUFunc_None,
                                         name, doc, 0);
    if (made.ufunc != nullptr && !addFloat64Loop(made.ufunc, name, nin, nout))
        Py_CLEAR(made.ufunc);
#else
    made.functions[0] = &legacyFloat64Loop;
    made.loopData[0] = &made;
    for (int i = 0; i < nin + nout; ++i)
        made.types[i] = NPY_DOUBLE;
    made.ufunc = PyUFunc_FromFuncAndData(made.functions, made.loopData, made.types, 1, nin, nout,
                                         PyUFunc_None, name, doc, 0);
    if (made.ufunc != nullptr)
        reinterpret_cast<PyUFuncObject*>(made.ufunc)->legacy_inner_loop_selector =
            &selectFloat64Loop;
#endif
    return made.ufunc;
}

} // namespace boilerfn::python
