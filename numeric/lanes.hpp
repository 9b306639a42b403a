// Lanes of doubles: one formula evaluated on N states at once. Lanes<N> holds N doubles on
// which +, -, * and / act lane by lane with exactly the bits of the scalar operations (IEEE
// doubles, each operation rounded once: the library is built without contraction into fused
// multiply-adds), comparisons give a LaneMask<N> of one flag per lane, select() takes lane by
// lane from two packs by a mask, and log, exp, pow and sqrt call the scalar library on each
// lane, which gives its bits by construction. The packs are GCC vector types: their
// instructions are those of the target the file is compiled for.
//
// One freedom remains: where two NaNs meet in one operation, the result carries the one of
// the first operand of the instruction, and the compiler may order the operands of packs
// otherwise than those of doubles. A result that is a number has the scalar bits; one that is
// NaN may differ in sign and payload, and the batch routines give such a lane the scalar path.
//
// double is the pack of one lane, with bool as its mask: a kernel written once as a template
// over the lane type is the scalar routine when instantiated for double. Lanes<2> is two SSE2
// doubles (the x86-64 baseline), Lanes<4> four AVX2 doubles; a file using Lanes<4> is compiled
// for AVX2 and reached only on a CPU that has it (numeric/lane_set.hpp).
//
// Every function here is always inlined, so that a file compiled for AVX2 leaves no copy of
// one that the linker could hand to code running without it. The kernels written over the
// lane type live in the inline namespace BOILERFN_LANE_NAMESPACE: lanes_scalar in the files
// of the baseline, lanes_sse2 and lanes_avx2 in those the build compiles for each lane set
// (cmake/lanes.cmake), so that what one of them instantiates is its own.
#pragma once

#include <cmath>
#include <cstring>

#ifndef BOILERFN_LANE_NAMESPACE
#define BOILERFN_LANE_NAMESPACE lanes_scalar
#endif

namespace boilerfn {

#define BOILERFN_LANE_INLINE [[gnu::always_inline]] inline

// The GCC vector types of N doubles and of their masks.
template <int N> struct LaneVectors;
template <> struct LaneVectors<2> {
    typedef double Values __attribute__((vector_size(16)));
    typedef long long Flags __attribute__((vector_size(16)));
};
template <> struct LaneVectors<4> {
    typedef double Values __attribute__((vector_size(32)));
    typedef long long Flags __attribute__((vector_size(32)));
};

// One flag per lane: all bits of the lane set, or none.
template <int N> class LaneMask {
  public:
    using Bits = typename LaneVectors<N>::Flags;

    LaneMask() = default;
    BOILERFN_LANE_INLINE LaneMask(bool on) {
        for (int i = 0; i < N; ++i)
            bits_[i] = on ? -1 : 0;
    }
    BOILERFN_LANE_INLINE explicit LaneMask(Bits bits) : bits_(bits) {}

    BOILERFN_LANE_INLINE bool operator[](int lane) const { return bits_[lane] != 0; }
    BOILERFN_LANE_INLINE void set(int lane, bool on) { bits_[lane] = on ? -1 : 0; }
    BOILERFN_LANE_INLINE Bits bits() const { return bits_; }

    BOILERFN_LANE_INLINE friend LaneMask operator&(LaneMask a, LaneMask b) {
        return LaneMask(a.bits_ & b.bits_);
    }
    BOILERFN_LANE_INLINE friend LaneMask operator|(LaneMask a, LaneMask b) {
        return LaneMask(a.bits_ | b.bits_);
    }
    BOILERFN_LANE_INLINE friend LaneMask operator!(LaneMask a) { return LaneMask(~a.bits_); }
    BOILERFN_LANE_INLINE friend LaneMask operator==(LaneMask a, LaneMask b) {
        return LaneMask(a.bits_ == b.bits_);
    }
    BOILERFN_LANE_INLINE LaneMask& operator&=(LaneMask b) { return *this = *this & b; }
    BOILERFN_LANE_INLINE LaneMask& operator|=(LaneMask b) { return *this = *this | b; }

    // Whether the flag is set in any lane, in every lane.
    BOILERFN_LANE_INLINE friend bool any(LaneMask m) {
        for (int i = 0; i < N; ++i)
            if (m.bits_[i] != 0)
                return true;
        return false;
    }
    BOILERFN_LANE_INLINE friend bool all(LaneMask m) {
        for (int i = 0; i < N; ++i)
            if (m.bits_[i] == 0)
                return false;
        return true;
    }

  private:
    Bits bits_;
};

template <int N> class Lanes {
  public:
    using Vector = typename LaneVectors<N>::Values;
    static constexpr int size = N;

    Lanes() = default;
    // Every lane x, so that a constant reads as it does in the scalar code.
    BOILERFN_LANE_INLINE Lanes(double x) {
        for (int i = 0; i < N; ++i)
            v_[i] = x;
    }
    BOILERFN_LANE_INLINE explicit Lanes(Vector v) : v_(v) {}

    // N doubles from memory aligned as double is (not as the vector is), and back.
    BOILERFN_LANE_INLINE static Lanes load(const double* from) {
        Lanes x;
        std::memcpy(&x.v_, from, sizeof x.v_);
        return x;
    }
    BOILERFN_LANE_INLINE void store(double* to) const { std::memcpy(to, &v_, sizeof v_); }

    BOILERFN_LANE_INLINE double operator[](int lane) const { return v_[lane]; }
    BOILERFN_LANE_INLINE void set(int lane, double x) { v_[lane] = x; }
    BOILERFN_LANE_INLINE Vector vector() const { return v_; }

    BOILERFN_LANE_INLINE friend Lanes operator+(Lanes a, Lanes b) { return Lanes(a.v_ + b.v_); }
    BOILERFN_LANE_INLINE friend Lanes operator-(Lanes a, Lanes b) { return Lanes(a.v_ - b.v_); }
    BOILERFN_LANE_INLINE friend Lanes operator*(Lanes a, Lanes b) { return Lanes(a.v_ * b.v_); }
    BOILERFN_LANE_INLINE friend Lanes operator/(Lanes a, Lanes b) { return Lanes(a.v_ / b.v_); }
    BOILERFN_LANE_INLINE friend Lanes operator-(Lanes a) { return Lanes(-a.v_); }
    BOILERFN_LANE_INLINE Lanes& operator+=(Lanes b) { return *this = *this + b; }
    BOILERFN_LANE_INLINE Lanes& operator-=(Lanes b) { return *this = *this - b; }
    BOILERFN_LANE_INLINE Lanes& operator*=(Lanes b) { return *this = *this * b; }
    BOILERFN_LANE_INLINE Lanes& operator/=(Lanes b) { return *this = *this / b; }

    // Comparisons as the scalar ones: false in a lane where either side is NaN, but !=.
    BOILERFN_LANE_INLINE friend LaneMask<N> operator<(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ < b.v_);
    }
    BOILERFN_LANE_INLINE friend LaneMask<N> operator<=(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ <= b.v_);
    }
    BOILERFN_LANE_INLINE friend LaneMask<N> operator>(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ > b.v_);
    }
    BOILERFN_LANE_INLINE friend LaneMask<N> operator>=(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ >= b.v_);
    }
    BOILERFN_LANE_INLINE friend LaneMask<N> operator==(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ == b.v_);
    }
    BOILERFN_LANE_INLINE friend LaneMask<N> operator!=(Lanes a, Lanes b) {
        return LaneMask<N>(a.v_ != b.v_);
    }

    // a where the mask is set, b elsewhere.
    BOILERFN_LANE_INLINE friend Lanes select(LaneMask<N> mask, Lanes a, Lanes b) {
        return Lanes(mask.bits() ? a.v_ : b.v_);
    }

    // f(x) of a scalar function f in each lane.
    template <class F> BOILERFN_LANE_INLINE friend Lanes lanewise(F&& f, Lanes x) {
        for (int i = 0; i < N; ++i)
            x.v_[i] = f(x.v_[i]);
        return x;
    }
    template <class F> BOILERFN_LANE_INLINE friend Lanes lanewise(F&& f, Lanes x, Lanes y) {
        for (int i = 0; i < N; ++i)
            x.v_[i] = f(x.v_[i], y.v_[i]);
        return x;
    }

    // Natural logarithm, exponential, power and square root through the scalar library. The
    // root too: it is one operation among a hundred where the equations take it, and
    // std::sqrt's own NaN (which a C library may choose otherwise than the instruction does)
    // comes with it.
    BOILERFN_LANE_INLINE friend Lanes log(Lanes x) {
        return lanewise([](double u) { return std::log(u); }, x);
    }
    BOILERFN_LANE_INLINE friend Lanes exp(Lanes x) {
        return lanewise([](double u) { return std::exp(u); }, x);
    }
    BOILERFN_LANE_INLINE friend Lanes pow(Lanes x, Lanes y) {
        return lanewise([](double u, double w) { return std::pow(u, w); }, x, y);
    }
    BOILERFN_LANE_INLINE friend Lanes sqrt(Lanes x) {
        return lanewise([](double u) { return std::sqrt(u); }, x);
    }

    // f(x) of a scalar function f in the lanes where the mask is set, x elsewhere.
    template <class F>
    BOILERFN_LANE_INLINE friend Lanes lanewiseWhere(LaneMask<N> mask, F&& f, Lanes x) {
        for (int i = 0; i < N; ++i)
            if (mask[i])
                x.v_[i] = f(x.v_[i]);
        return x;
    }

  private:
    Vector v_;
};

// ---- One lane: double, with bool as its mask ----------------------------------------------

// Lane i of a pack, and of a double its only lane.
BOILERFN_LANE_INLINE double laneOf(double x, int) {
    return x;
}
template <int N> BOILERFN_LANE_INLINE double laneOf(Lanes<N> x, int lane) {
    return x[lane];
}
BOILERFN_LANE_INLINE bool laneOf(bool mask, int) {
    return mask;
}
template <int N> BOILERFN_LANE_INLINE bool laneOf(LaneMask<N> mask, int lane) {
    return mask[lane];
}
BOILERFN_LANE_INLINE void setLane(double& x, int, double value) {
    x = value;
}
template <int N> BOILERFN_LANE_INLINE void setLane(Lanes<N>& x, int lane, double value) {
    x.set(lane, value);
}

BOILERFN_LANE_INLINE double select(bool mask, double a, double b) {
    return mask ? a : b;
}
BOILERFN_LANE_INLINE bool any(bool mask) {
    return mask;
}
BOILERFN_LANE_INLINE bool all(bool mask) {
    return mask;
}
template <class F> BOILERFN_LANE_INLINE double lanewise(F&& f, double x) {
    return f(x);
}
template <class F> BOILERFN_LANE_INLINE double lanewise(F&& f, double x, double y) {
    return f(x, y);
}
template <class F> BOILERFN_LANE_INLINE double lanewiseWhere(bool mask, F&& f, double x) {
    return mask ? f(x) : x;
}
BOILERFN_LANE_INLINE double log(double x) {
    return std::log(x);
}
BOILERFN_LANE_INLINE double exp(double x) {
    return std::exp(x);
}
BOILERFN_LANE_INLINE double pow(double x, double y) {
    return std::pow(x, y);
}
BOILERFN_LANE_INLINE double sqrt(double x) {
    return std::sqrt(x);
}
BOILERFN_LANE_INLINE bool isFinite(double x) {
    return std::isfinite(x);
}

// ---- The numeric helpers of numeric/numeric.hpp on packs, lane by lane as they do it -------

// x when 0 <= x, else -x.
template <int N> BOILERFN_LANE_INLINE Lanes<N> absValue(Lanes<N> x) {
    return select(0.0 <= x, x, -x);
}
// a if a > b, else b; b if a > b, else a.
template <int N> BOILERFN_LANE_INLINE Lanes<N> maxValue(Lanes<N> a, Lanes<N> b) {
    return select(a > b, a, b);
}
template <int N> BOILERFN_LANE_INLINE Lanes<N> minValue(Lanes<N> a, Lanes<N> b) {
    return select(a > b, b, a);
}
// x^n: 1.0 multiplied by x |n| times, the reciprocal for n < 0.
template <int N> BOILERFN_LANE_INLINE Lanes<N> powInt(Lanes<N> x, int n) {
    Lanes<N> product = 1.0;
    for (int k = n < 0 ? -n : n; k > 0; --k)
        product *= x;
    return n < 0 ? 1.0 / product : product;
}
// x^0 .. x^n, and x^0 .. x^-n, each as powInt forms it.
template <int N> BOILERFN_LANE_INLINE void powersOf(Lanes<N> x, Lanes<N>* power, int n) {
    power[0] = 1.0;
    for (int k = 1; k <= n; ++k)
        power[k] = power[k - 1] * x;
}
template <int N> BOILERFN_LANE_INLINE void inversePowersOf(Lanes<N> x, Lanes<N>* inverse, int n) {
    Lanes<N> power = 1.0;
    inverse[0] = 1.0;
    for (int k = 1; k <= n; ++k) {
        power *= x;
        inverse[k] = 1.0 / power;
    }
}

// Whether each lane is finite (x - x is 0 but for infinities and NaN).
template <int N> BOILERFN_LANE_INLINE LaneMask<N> isFinite(Lanes<N> x) {
    return (x - x) == 0.0;
}

// Whether the lanes of two packs are the same to the bit (NaN ones too).
template <int N> BOILERFN_LANE_INLINE LaneMask<N> sameBits(Lanes<N> u, Lanes<N> v) {
    using Bits = typename LaneMask<N>::Bits;
    const typename Lanes<N>::Vector a = u.vector(), b = v.vector();
    Bits x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return LaneMask<N>(x == y);
}

#undef BOILERFN_LANE_INLINE

// The mask of a lane type, and its number of lanes.
template <class T> struct LaneTraits {
    using Mask = bool;
    static constexpr int size = 1;
};
template <int N> struct LaneTraits<Lanes<N>> {
    using Mask = LaneMask<N>;
    static constexpr int size = N;
};
template <class T> using MaskOf = typename LaneTraits<T>::Mask;
template <class T> inline constexpr int laneCount = LaneTraits<T>::size;

} // namespace boilerfn
