// What a loop running without the GIL takes it for: to raise, and to look for a pending signal
// (Ctrl-C) every few milliseconds of work, so that a long call stops with KeyboardInterrupt.
#pragma once

#include <chrono>

#include "python/src/numpy.hpp"

namespace boilerfn::python {

// The GIL for the lifetime of the object, whether or not the thread holds it already.
class Gil {
  public:
    Gil() : state_(PyGILState_Ensure()) {}
    ~Gil() { PyGILState_Release(state_); }
    Gil(const Gil&) = delete;
    Gil& operator=(const Gil&) = delete;

  private:
    PyGILState_STATE state_;
};

// The looks for a pending signal of a call's loop, across the blocks NumPy hands it: one look at
// the clock every kStride elements computed, and one look for a signal at most every kInterval
// of work, with the GIL taken for that look only.
class SignalWatch {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr long kStride = 256;
    static constexpr auto kInterval = std::chrono::milliseconds(5);

    SignalWatch() : next_(Clock::now() + kInterval) {}

    // Whether a signal interrupted the work, `elements` more elements of which are computed:
    // true with KeyboardInterrupt (or what the signal's handler raised) set. Python runs its
    // handlers in the main thread only.
    bool interrupted(long elements = 1) {
        computed_ += elements;
        if (computed_ < kStride)
            return false;
        computed_ = 0;
        const Clock::time_point now = Clock::now();
        if (now < next_)
            return false;
        next_ = now + kInterval;
        const Gil gil;
        return PyErr_CheckSignals() < 0;
    }

  private:
    long computed_ = 0;
    Clock::time_point next_;
};

} // namespace boilerfn::python
