// Numeric helpers shared by every field of the library: bounds and integer powers formed by
// plain comparisons and repeated multiplication, the one secant iteration that the solvers
// use, the safeguarded solvers that finish where an iteration fails, the fixed-point
// iteration, the bracket expansion, and the factors between kJ and J and the Celsius offset.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/lanes.hpp"

namespace boilerfn {

// Result of a computation that has no defined value (no region, no formula, no convergence).
inline constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Upper bound on the steps of any iteration. The tested states need a few dozen; a loop that
// reaches the cap has not converged and its caller reports kUndefined.
inline constexpr int kIterationCap = 1000;

// Unit factors between kJ (the user functions, the combustion and heat-exchange routines) and
// J (the water and steam routines, the specific heats of gases), and the absolute temperature
// of 0 °C.
inline constexpr double kJoulePerKilojoule = 1000.0;
inline constexpr double kKilojoulePerJoule = 0.001;
inline constexpr double kCelsiusOffset = 273.15; // K at 0 °C

// x when 0 <= x, else -x (so NaN stays NaN with its sign flipped).
constexpr double absValue(double x) {
    return 0.0 <= x ? x : -x;
}

// a if a > b, else b: b when the two are equal or unordered.
constexpr double maxValue(double a, double b) {
    return a > b ? a : b;
}

// b if a > b, else a: a when the two are equal or unordered.
constexpr double minValue(double a, double b) {
    return a > b ? b : a;
}

// x^n by repeated multiplication: 1.0 multiplied by x |n| times, the reciprocal for n < 0.
constexpr double powInt(double x, std::int32_t n) {
    double product = 1.0;
    for (std::int32_t k = n < 0 ? -n : n; k > 0; --k)
        product *= x;
    return n < 0 ? 1.0 / product : product;
}

// x^0 .. x^n into power[], each as powInt forms it: 1.0 multiplied by x, k times.
inline void powersOf(double x, double* power, int n) {
    power[0] = 1.0;
    for (int k = 1; k <= n; ++k)
        power[k] = power[k - 1] * x;
}

// x^0 .. x^-n into inverse[], each as powInt forms it: the reciprocal of x^k.
inline void inversePowersOf(double x, double* inverse, int n) {
    double power = 1.0;
    inverse[0] = 1.0;
    for (int k = 1; k <= n; ++k) {
        power *= x;
        inverse[k] = 1.0 / power;
    }
}

// Stop test of a secant iteration: relative |(x - xa) / xa| <= tol, or absolute |x - xa| <= tol.
enum class Tolerance { relative, absolute };

// The end of a secant run: the returned point x with f(x), and the point before it (in each
// lane of T).
template <class T> struct SecantEndOf {
    T x;
    T fx;
    T previous;
    T fPrevious;
};
using SecantEnd = SecantEndOf<double>;

// When a secant run counts as lost before its cap: its smallest |f| has not fallen for
// `sameSign` steps while every residual of the run, its start points included, has had one
// sign, or for `any` steps at all. The defaults never stop a run that the cap would not.
struct SecantStall {
    int sameSign = kIterationCap;
    int any = kIterationCap;
};

// Two points lo and hi with their values f(lo) and f(hi) (in each lane of T).
template <class T> struct BracketOf {
    T lo;
    T fLo;
    T hi;
    T fHi;
};
using Bracket = BracketOf<double>;

// Whether two doubles are the same to the bit (NaN ones too).
inline bool sameBits(double u, double v) {
    return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
}

// The end of a bracket whose value the sign of f at the midpoint is compared with: where the
// signs differ the other end moves to the midpoint, otherwise that end does.
enum class BisectionSide { lo, hi };

// The iterations below run over the lane type T (numeric/lanes.hpp): each lane follows the
// sequence of operations of the iteration on that lane alone, all lanes in step, and a lane
// that has stopped keeps its end while the others go on.
inline namespace BOILERFN_LANE_NAMESPACE {

// Whether two brackets are the same to the bit, values included.
template <class T> MaskOf<T> sameBits(const BracketOf<T>& x, const BracketOf<T>& y) {
    return boilerfn::sameBits(x.lo, y.lo) & boilerfn::sameBits(x.fLo, y.fLo) &
           boilerfn::sameBits(x.hi, y.hi) & boilerfn::sameBits(x.fHi, y.fHi);
}

// Secant iteration on f from two evaluated points (xa, fa) and (xb, fb). Each step takes
// x = xb - (xb - xa) * fb / (fb - fa + guard), shifts (xa, fa) <- (xb, fb) and
// (xb, fb) <- (x, f(x)), and stops when x has come within tol of the new xa. Returns the last
// x, which has always been evaluated once, with the point before it. A formulation that keeps
// its denominator from vanishing names the small guard it adds; with the default 0 the step
// is the plain one. A step with a zero denominator gives a non-finite x, every comparison
// with it fails and it is returned as it is; a run that reaches kIterationCap, or that
// `stall` finds lost, returns x = kUndefined.
template <class F, class T>
SecantEndOf<T> secantEnd(F&& f, T xa, T fa, T xb, T fb, double tol, Tolerance kind,
                         double guard = 0.0, SecantStall stall = {}) {
    using Mask = MaskOf<T>;
    SecantEndOf<T> end{kUndefined, kUndefined, xa, fa};
    Mask running = true;
    // Lanes that stop: with their last point where it is within tol, with x = kUndefined where
    // the run is lost.
    auto stop = [&](Mask stopping, Mask converged, T x) {
        end.x = select(stopping, select(converged, x, T(kUndefined)), end.x);
        end.fx = select(stopping, select(converged, fb, T(kUndefined)), end.fx);
        end.previous = select(stopping, xa, end.previous);
        end.fPrevious = select(stopping, fa, end.fPrevious);
        running = running & !stopping;
    };
    Mask oneSign = fa * fb > 0.0;
    T smallest = std::numeric_limits<double>::infinity();
    T sinceSmallest = 0.0;
    for (int step = 0; step < kIterationCap; ++step) {
        // A lane that has stopped takes NaN on, on which f is quickly done.
        const T x = select(running, xb - (xb - xa) * fb / (fb - fa + guard), T(kUndefined));
        xa = xb;
        fa = fb;
        xb = x;
        fb = f(x);
        const T gap = kind == Tolerance::relative ? (x - xa) / xa : x - xa;
        const Mask converged = running & !(absValue(gap) > tol);
        if (any(converged)) {
            stop(converged, true, x);
            if (!any(running))
                return end;
        }
        oneSign = oneSign & (fa * fb > 0.0);
        const Mask smaller = absValue(fb) < smallest;
        smallest = select(smaller, absValue(fb), smallest);
        sinceSmallest = select(smaller, T(0.0), sinceSmallest + 1.0);
        const T patience = select(oneSign, T(stall.sameSign), T(stall.any));
        const Mask lost = running & !smaller & (sinceSmallest >= patience);
        if (any(lost)) {
            stop(lost, false, x);
            if (!any(running))
                return end;
        }
    }
    stop(running, false, xb);
    return end;
}

template <class F>
SecantEnd secantEnd(F&& f, double xa, double fa, double xb, double fb, double tol, Tolerance kind,
                    double guard = 0.0, SecantStall stall = {}) {
    bool oneSign = fa * fb > 0.0;
    double smallest = std::numeric_limits<double>::infinity();
    int sinceSmallest = 0;
    for (int step = 0; step < kIterationCap; ++step) {
        const double x = xb - (xb - xa) * fb / (fb - fa + guard);
        xa = xb;
        fa = fb;
        xb = x;
        fb = f(x);
        const double gap = kind == Tolerance::relative ? (x - xa) / xa : x - xa;
        if (!(absValue(gap) > tol))
            return {x, fb, xa, fa};
        oneSign = oneSign && fa * fb > 0.0;
        if (absValue(fb) < smallest) {
            smallest = absValue(fb);
            sinceSmallest = 0;
        } else if (++sinceSmallest >= (oneSign ? stall.sameSign : stall.any)) {
            break;
        }
    }
    return {kUndefined, kUndefined, xa, fa};
}

// The secant iteration above, returning its last x.
template <class F, class T>
T secant(F&& f, T xa, T fa, T xb, T fb, double tol, Tolerance kind, double guard = 0.0,
         SecantStall stall = {}) {
    return secantEnd(f, xa, fa, xb, fb, tol, kind, guard, stall).x;
}

// Bisection of the bracket b of f: the midpoint (lo + hi) * 0.5 replaces one end per step, by
// the sign test on `side`, until the bracket is no wider than width (absolute |hi - lo|, or
// relative |(hi - lo) / lo|), at most kIterationCap steps.
template <class F, class T>
void bisectToWidth(F&& f, BracketOf<T>& b, double width, Tolerance kind, BisectionSide side) {
    using Mask = MaskOf<T>;
    Mask running = true;
    for (int step = 0; step < kIterationCap; ++step) {
        const BracketOf<T> before = b;
        const T m = select(running, (b.lo + b.hi) * 0.5, T(kUndefined));
        const T fm = f(m);
        const Mask loMoves = side == BisectionSide::lo ? !(b.fLo * fm < 0.0) : b.fHi * fm < 0.0;
        const Mask lo = running & loMoves;
        const Mask hi = running & !loMoves;
        b.lo = select(lo, m, b.lo);
        b.fLo = select(lo, fm, b.fLo);
        b.hi = select(hi, m, b.hi);
        b.fHi = select(hi, fm, b.fHi);
        // A step that leaves the bracket as it was (an infinite end is its own midpoint)
        // leaves every further one so too: the loop would only repeat it to its cap.
        const T gap = kind == Tolerance::relative ? (b.hi - b.lo) / b.lo : b.hi - b.lo;
        running = running & !sameBits(before, b) & (absValue(gap) > width);
        if (!any(running))
            return;
    }
}

} // namespace BOILERFN_LANE_NAMESPACE

// The end of a march: the first point `at` of the march at which its test failed, `steps`
// steps from the start, with the point `before` it (the start or a point that passed).
struct MarchEnd {
    bool found;
    double before;
    double fBefore;
    double at;
    double fAt;
    int steps;
};

// A march of f along the points x, step(x), step(step(x)), ..., each formed from the one
// before, from (x, fx) at which keep(fx) holds, to the first point at which keep fails. The
// points are probed a stride ahead, the stride doubling from 1 up to maxStride while keep
// holds; where it fails within a stride, the first point that fails is found by halving it.
// The march ends without a result (found false) at a point beyond(x), or a probe beyond it
// stops short, from which it would go no further, or after maxSteps points.
template <class F, class Step, class Keep, class Beyond>
MarchEnd marchUntil(F&& f, double x, double fx, Step&& step, Keep&& keep, Beyond&& beyond,
                    int maxSteps, int maxStride) {
    auto stepsFrom = [&step](double y, int n) {
        for (int i = 0; i < n; ++i)
            y = step(y);
        return y;
    };
    int steps = 0;
    int stride = 1;
    while (steps < maxSteps) {
        if (beyond(x))
            break;
        int n = stride < maxSteps - steps ? stride : maxSteps - steps;
        double probe = x;
        for (int i = 1; i <= n; ++i) {
            probe = step(probe);
            if (beyond(probe) && i < n) {
                n = i;
                break;
            }
        }
        const double fProbe = f(probe);
        if (keep(fProbe)) {
            x = probe;
            fx = fProbe;
            steps += n;
            stride = 2 * stride < maxStride ? 2 * stride : maxStride;
            continue;
        }
        int good = 0;
        double fGood = fx;
        int bad = n;
        double fBad = fProbe;
        while (bad - good > 1) {
            const int middle = (good + bad) / 2;
            const double fMiddle = f(stepsFrom(x, middle));
            if (keep(fMiddle)) {
                good = middle;
                fGood = fMiddle;
            } else {
                bad = middle;
                fBad = fMiddle;
            }
        }
        const double low = stepsFrom(x, good);
        return {true, low, fGood, step(low), fBad, steps + good + 1};
    }
    return {false, x, fx, x, fx, steps};
}

// Safeguarded root of f in a bracket [a, b] whose ends differ in sign (fa = f(a), fb = f(b)):
// false position with the Illinois halving of a retained end, which keeps the root bracketed
// and converges superlinearly. Stops when the bracket is narrower than tol (absolute in x)
// or f vanishes. Returns kUndefined when the ends do not bracket a sign change or a value is
// not finite; the solvers call it where their own iteration leaves its bracket or stops
// short of a root.
template <class F>
double bracketedRoot(F&& f, double a, double fa, double b, double fb, double tol) {
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    if (!(fa * fb < 0.0))
        return kUndefined;
    int retained = 0; // +1: a kept twice in a row, -1: b kept twice
    for (int step = 0; step < kIterationCap; ++step) {
        if (!(absValue(b - a) > tol))
            return absValue(fa) < absValue(fb) ? a : b;
        double x = b - fb * (b - a) / (fb - fa);
        if (!(x > minValue(a, b) && x < maxValue(a, b)))
            x = 0.5 * (a + b);
        const double fx = f(x);
        if (fx == 0.0)
            return x;
        if (!std::isfinite(fx))
            return kUndefined;
        if (fx * fb < 0.0) {
            a = b;
            fa = fb;
            retained = 0;
        } else {
            fa = retained == 1 ? 0.5 * fa : fa;
            retained = 1;
        }
        b = x;
        fb = fx;
    }
    return kUndefined;
}

// The end of a fixed-point run: the last x, the x before it, and whether the run settled.
struct FixedPointEnd {
    double x;
    double previous;
    bool settled;
};

// Fixed point x = next(x) from x0 by plain steps, stopped when a step changes x by no more
// than tol (or yields a non-number, which ends the run as settled) or after maxSteps steps.
// A step that returns, to the bit, the value of an earlier step has closed a cycle that the
// further steps only repeat (next is a function of x alone): the last two steps before
// maxSteps are then reached by the steps that remain of the cycle. The earlier value is a
// checkpoint moved to the latest step after 1, 2, 4, ... steps (Brent's cycle search), so a
// cycle is found within a few times its length and the steps before it.
template <class Next>
FixedPointEnd fixedPointEnd(Next&& next, double x0, double tol, int maxSteps) {
    double x = x0;
    double previous = x0;
    double checkpoint = x0; // the value of step checkpointStep (x0 counts as step -1)
    int checkpointStep = -1;
    int span = 1;
    for (int step = 0; step < maxSteps; ++step) {
        previous = x;
        x = next(previous);
        if (!(absValue(x - previous) > tol))
            return {x, previous, true};
        if (sameBits(x, checkpoint)) {
            const int period = step - checkpointStep;
            for (int remaining = (maxSteps - 1 - step) % period; remaining > 0; --remaining) {
                previous = x;
                x = next(previous);
            }
            return {x, previous, false};
        }
        if (step - checkpointStep == span) {
            checkpoint = x;
            checkpointStep = step;
            span *= 2;
        }
    }
    return {x, previous, false};
}

// Fixed point x = next(x) from x0, stopped when a step changes x by no more than tol (or
// yields a non-number, which is returned). Where the plain steps have not settled after
// kIterationCap of them (they can swing about a repelling fixed point, or wander where there
// is none), the equation residual(x) = 0 whose solutions are the fixed points is solved by
// bracketedRoot between the last two steps, to the same tol: kUndefined when those do not
// bracket a solution. residual must be continuous between them for the bracket to mean one.
template <class Next, class Residual>
double settledFixedPoint(Next&& next, Residual&& residual, double x0, double tol) {
    const FixedPointEnd end = fixedPointEnd(next, x0, tol, kIterationCap);
    if (end.settled)
        return end.x;
    return bracketedRoot(residual, end.previous, residual(end.previous), end.x, residual(end.x),
                         tol);
}

// Brackets the root of a function f that falls through it (f >= 0 below the root, f <= 0
// above), from the points lo < hi and their values: while neither f(lo) >= 0 and f(hi) <= 0
// holds, the pair moves up (lo takes hi, hi is multiplied by growth) where f(lo) >= 0 and
// down (hi takes lo, lo is divided by growth) otherwise. False, with the last pair, when
// kIterationCap moves have not bracketed the root.
template <class F> bool expandBracket(F&& f, Bracket& b, double growth) {
    for (int step = 0; !(b.fLo >= 0.0 && b.fHi <= 0.0); ++step) {
        if (step == kIterationCap)
            return false;
        if (b.fLo >= 0.0) {
            b.lo = b.hi;
            b.fLo = b.fHi;
            b.hi *= growth;
            b.fHi = f(b.hi);
        } else {
            b.hi = b.lo;
            b.fHi = b.fLo;
            b.lo /= growth;
            b.fLo = f(b.lo);
        }
    }
    return true;
}

} // namespace boilerfn

namespace boilerfn {

// A function's value and its derivative at a point, for Newton's iteration.
struct ValueSlope {
    double f;
    double df;
};

// Newton's iteration x <- x - f(x)/f'(x) from x0, with valueSlope(x) giving {f(x), f'(x)}:
// returns the x after the first step that moves it by no more than tol |x|, or an x at which
// |f| <= residualTol, and kUndefined where a step is not finite or kIterationCap steps have
// not settled.
template <class F> double newton(F&& valueSlope, double x0, double tol, double residualTol = 0.0) {
    double x = x0;
    for (int step = 0; step < kIterationCap; ++step) {
        const ValueSlope v = valueSlope(x);
        if (absValue(v.f) <= residualTol)
            return x;
        const double dx = v.f / v.df;
        if (!std::isfinite(dx))
            return v.f == 0.0 ? x : kUndefined;
        x -= dx;
        if (!(absValue(dx) > tol * absValue(x)))
            return x;
    }
    return kUndefined;
}

} // namespace boilerfn
