// The sums that the equations of IAPWS-IF97 are made of: terms n a^I b^J over a table of
// (I, J, n) as the releases print it, with the derivatives of the sum in a and in b, and the
// powers of a and b that they take, formed by repeated multiplication.
#pragma once

#include <cstddef>

namespace boilerfn::if97 {

// One term n a^I b^J of a table: the exponents I and J and the coefficient n.
struct Term {
    int I;
    int J;
    double n;
};

// x^k for Lo <= k <= Hi, each by repeated multiplication of x (of 1/x for k < 0).
template <int Lo, int Hi> class Powers {
  public:
    explicit Powers(double x) {
        static_assert(Lo <= 0 && 0 <= Hi);
        value_[-Lo] = 1.0;
        double power = 1.0;
        for (int k = 1; k <= Hi; ++k) {
            power *= x;
            value_[k - Lo] = power;
        }
        if constexpr (Lo < 0) {
            const double inverse = 1.0 / x;
            power = 1.0;
            for (int k = -1; k >= Lo; --k) {
                power *= inverse;
                value_[k - Lo] = power;
            }
        }
    }
    double operator[](int k) const { return value_[k - Lo]; }

  private:
    double value_[Hi - Lo + 1];
};

// Which derivatives of a sum a caller takes (a bit set).
enum Derivatives : unsigned {
    kValue = 1u, // f
    kDa = 2u,    // ∂f/∂a
    kDb = 4u,    // ∂f/∂b
    kDaDa = 8u,  // ∂²f/∂a²
    kDbDb = 16u, // ∂²f/∂b²
    kDaDb = 32u, // ∂²f/∂a∂b
    kAllDerivatives = 63u,
};

// A sum f(a, b) = Σ n a^I b^J and its derivatives; those not asked for stay 0.
struct SeriesDerivatives {
    double f = 0.0;
    double fa = 0.0;
    double fb = 0.0;
    double faa = 0.0;
    double fbb = 0.0;
    double fab = 0.0;
};

// The sum over `terms` and the derivatives in `Need`, from the powers of a and b (which must
// reach two below the smallest exponents where second derivatives are asked for).
template <unsigned Need, class PowersA, class PowersB, std::size_t N>
SeriesDerivatives sumSeries(const Term (&terms)[N], const PowersA& a, const PowersB& b) {
    SeriesDerivatives d;
    for (const Term& t : terms) {
        const int I = t.I;
        const int J = t.J;
        if constexpr ((Need & kValue) != 0)
            d.f += t.n * a[I] * b[J];
        if constexpr ((Need & kDa) != 0)
            d.fa += t.n * I * a[I - 1] * b[J];
        if constexpr ((Need & kDb) != 0)
            d.fb += t.n * J * a[I] * b[J - 1];
        if constexpr ((Need & kDaDa) != 0)
            d.faa += t.n * I * (I - 1) * a[I - 2] * b[J];
        if constexpr ((Need & kDbDb) != 0)
            d.fbb += t.n * J * (J - 1) * a[I] * b[J - 2];
        if constexpr ((Need & kDaDb) != 0)
            d.fab += t.n * I * J * a[I - 1] * b[J - 1];
    }
    return d;
}

// The sum Σ n a^I b^J alone.
template <class PowersA, class PowersB, std::size_t N>
double sumTerms(const Term (&terms)[N], const PowersA& a, const PowersB& b) {
    return sumSeries<kValue>(terms, a, b).f;
}

} // namespace boilerfn::if97
