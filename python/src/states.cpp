// The state ufuncs: (a, b) -> (t, p, h, s, v, x, cp, viscosity, conductivity, region), one
// solve of the state per element (boilerfn/steam_state.hpp), each property in the unit of its
// user function (°C, MPa, kJ/kg, kJ/(kg·K), m³/kg, –, kJ/(kg·K), Pa·s, W/(m·K)) and scaled
// as its adapter scales it, so that it has the bits of that user function at the state.
//
// The arguments are checked as the user functions of the pair check them (those of t_ph for
// (p, h), ...): a state whose arguments they refuse is NaN throughout and its region 0;
// boilerfn.State reports it through that user function. x is the dryness of the state not
// clamped (the -999 above 22.12 MPa included; of a (t, v) state x_ph of its p and h; NaN for
// a (t, p) state, always one phase); cp and the conductivity, which have no value in the wet
// region, are NaN where 0 <= x <= 1 and are not computed there. The range checks
// of the user functions that give cp, the viscosity and the conductivity at the state's
// temperature and pressure are boilerfn.State's, not these loops'. A long call stops with
// KeyboardInterrupt on Ctrl-C within a few milliseconds, as those of the user functions do.
#include "python/src/states.hpp"

#include "python/src/numpy_loops.hpp"

#include <array>
#include <cfenv>
#include <limits>

#include "boilerfn/steam.hpp"
#include "boilerfn/steam_state.hpp"
#include "host/catalogue.hpp"
#include "host/edition.hpp"

namespace boilerfn::python {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kJ = 0.001; // J to kJ, as the adapters scale enthalpies, entropies and cp
constexpr double kPerKJ = 1000.0;
constexpr int kOutputs = 10;

// The outputs, in order.
enum Output { t, p, h, s, v, x, cp, viscosity, conductivity, region };

// One pair: the routine that solves its states, how its second argument enters it, and the
// user function whose argument checks it shares.
struct Pair {
    const char* name;
    const char* ufuncName; // NumPy keeps the pointer
    const char* checkedBy;
    SteamState (*solve)(double, double);
    double secondScale; // h and s enter the routines in J
    const host::CatalogueRow* row;
};

std::array<Pair, 4> pairs{
    {
     {"tp", "state_tp", "h_tp", &stateTP, 1.0, nullptr},
     {"ph", "state_ph", "t_ph", &statePH, kPerKJ, nullptr},
     {"ps", "state_ps", "t_ps", &statePS, kPerKJ, nullptr},
     {"tv", "state_tv", "p_tv", &stateTV, 1.0, nullptr},
     }
};

bool refused(const host::CatalogueRow& row, double a, double b) {
    return row.args[0].range.rejects(a) ||
           (row.record.argCount > 1 && row.args[1].range.code != 0 && row.args[1].range.rejects(b));
}

void write(char** out, npy_intp i, const npy_intp* steps, const std::array<double, kOutputs>& v) {
    for (int k = 0; k < kOutputs; ++k)
        *reinterpret_cast<double*>(out[k] + i * steps[k]) = v[k];
}

// The properties of a state the pair's routines give (the one given by its second variable
// as given): the state's own, and where it is one
// phase cp, viscosity and conductivity from its (t, p) state, which serves all three (the
// routines of a state not given by (t, p) take them at its temperature and pressure).
void properties(const SteamState& state, double given, std::array<double, kOutputs>& values) {
    values[t] = temperature(state);
    values[p] = pressure(state);
    values[h] = state.pair == StatePair::ph ? given : enthalpy(state) * kJ;
    values[s] = state.pair == StatePair::ps ? given : entropy(state) * kJ;
    values[v] = state.pair == StatePair::tv ? given : volume(state);
    values[region] = state.region;
    if (state.pair == StatePair::tp) { // one phase, whatever the dryness of its enthalpy
        values[cp] = boilerfn::cp(state) * kJ;
        values[viscosity] = boilerfn::viscosity(state);
        values[conductivity] = boilerfn::conductivity(state);
        return;
    }
    values[x] =
        state.pair == StatePair::tv ? drynessPH(values[p], values[h] * kPerKJ) : dryness(state);
    if (values[x] >= 0.0 && values[x] <= 1.0) { // wet: the saturated viscosities mixed
        values[viscosity] = (1.0 - values[x]) * satLiquidViscosity(values[t]) +
                            values[x] * satVapourViscosity(values[t]);
        return;
    }
    const SteamState onePhase = stateTP(values[t], values[p]);
    values[cp] = boilerfn::cp(onePhase) * kJ;
    values[viscosity] = boilerfn::viscosity(onePhase);
    values[conductivity] = boilerfn::conductivity(onePhase);
}

// The states of a block, each solved once; -1 with KeyboardInterrupt when Ctrl-C stops the call.
int stateLoop(const void* data, SignalWatch& signals, char** args, const npy_intp* dimensions,
              const npy_intp* steps) {
    const Pair& pair = *static_cast<const Pair*>(data);
    const npy_intp n = dimensions[0];
    int status = 0;
    for (npy_intp i = 0; i < n && status == 0; ++i) {
        const double a = *reinterpret_cast<const double*>(args[0] + i * steps[0]);
        const double b = *reinterpret_cast<const double*>(args[1] + i * steps[1]);
        std::array<double, kOutputs> values;
        values.fill(kNaN);
        values[region] = 0.0;
        if (!refused(*pair.row, a, b))
            properties(pair.solve(a, b * pair.secondScale), b, values);
        write(args + 2, i, steps + 2, values);
        if (signals.interrupted())
            status = -1;
    }
    // The NaN of states without a value, and the limits on the way to them, are the
    // library's own business, as in the loops of the user functions.
    std::feclearexcept(FE_ALL_EXCEPT);
    return status;
}

} // namespace

bool addStateUfuncs(PyObject* module) {
    PyObject* states = PyDict_New();
    if (states == nullptr)
        return false;
    for (Pair& pair : pairs) {
        pair.row = host::findFunction(pair.checkedBy, host::builtEdition);
        PyObject* ufunc = makeFloat64UFunc(
            pair.ufuncName,
            "The state of the pair solved once: (t, p, h, s, v, x, cp, viscosity, conductivity, "
            "region), as boilerfn.State reads them.",
            2, kOutputs, &stateLoop, &pair);
        if (ufunc == nullptr || pair.row == nullptr ||
            PyDict_SetItemString(states, pair.name, ufunc) != 0) {
            Py_XDECREF(ufunc);
            Py_DECREF(states);
            if (!PyErr_Occurred())
                PyErr_SetString(PyExc_RuntimeError, "no catalogue row checks the state pair");
            return false;
        }
        Py_DECREF(ufunc);
    }
    return PyModule_AddObject(module, "states", states) == 0;
}

} // namespace boilerfn::python
