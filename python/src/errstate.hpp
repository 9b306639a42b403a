// How the calling thread wants the errors of a ufunc call reported (boilerfn.errstate).
#pragma once

namespace boilerfn::python {

enum ErrMode : int { kIgnore = 0, kWarn = 1, kRaise = 2 };

struct ErrState {
    int rangeMode = kWarn;       // an adapter's error code (range checks, cross-flow ratios)
    int undefinedMode = kIgnore; // NaN where the function has no defined value
    bool reported = false;       // the current call has reported its first error
};

} // namespace boilerfn::python
