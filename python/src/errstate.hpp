// How the calling thread wants the errors of a ufunc call reported (boilerfn.errstate).
#pragma once

namespace boilerfn::python {

enum ErrMode : int { kIgnore = 0, kWarn = 1, kRaise = 2 };

struct ErrState {
    int rangeMode = kWarn;       // an adapter's error code (range checks, cross-flow ratios)
    int undefinedMode = kIgnore; // no defined value: NaN, or the function's marker (-999, 0)
};

// The calling thread's modes (kept by the current edition's module for both editions).
ErrState& threadErrState();

} // namespace boilerfn::python
