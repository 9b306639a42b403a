// The terms that the three Helmholtz functions psi(theta, chi) of the water and steam core
// share: the ideal part psi0(theta), the temperature functions f1..f7 of steamEq and denseEq
// with their virial coefficients B1..B4, the density variable rho = 0.315457413 / chi, and
// the evaluation of their density polynomials Pj(y) (steamEq) and Qj(y) (denseEq), over the
// lane type T (double, or a pack of numeric/lanes.hpp).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {
inline namespace BOILERFN_LANE_NAMESPACE {
namespace helmholtz {

// clang-format off

// Ideal part psi0(theta) = c1 ln theta + c2 theta ln theta + c3 + c4 theta + c5 theta^2 of the
// three chi-based equations.
struct IdealPart {
    double c1, c2, c3, c4, c5;
};
inline constexpr IdealPart kIdeal{0.658496, -9.42826, 30.71788, -35.66832, -2.264825};

// The virial coefficients B1..B4 of steamEq and denseEq: K theta sum of Bi chi^-i in psi.
inline constexpr double kVirial[4] = {0.343922679, 0.041560867, 0.0047403416, 0.00098267234};

// The temperature functions of steamEq (f1..f7) and denseEq (f1..f6):
// f1 = 1, f2 = theta^-1, f3 = theta^-5,
// f4 = f4Theta7 theta^7 + r1 theta + r0 + r-1 theta^-1 + ... + r-5 theta^-5,
// f5 = (f5Numerator[0] + f5Numerator[1] theta^22) / (f5Denominator[0] + f5Denominator[1] theta^44),
// f6 = f6Coefficient[0] theta^24 + f6Coefficient[1] theta^36,
// f7 = 1 / (f7Shift + theta^207).
struct TemperatureFunctionCoefficients {
    double f4Theta7;
    double r[7]; // r1, r0, r-1 .. r-5
    double f5Numerator[2];
    double f5Denominator[2];
    double f6Coefficient[2];
    double f7Shift;
};
inline constexpr TemperatureFunctionCoefficients kTemperatureFunctions{
    -0.065231876,
    {1.9419, -1.87, 454.98995, -2370.615, 4544.9462, -3795.8482, 1166.534},
    {1.7, -3.0153273},
    {0.3, 1.0102442},
    {0.00213843, -3.98559e-05},
    0.02382955,
};

// The density variable of the chi-based equations: rho = densityFactor / chi (g/cm³), and the
// argument y = densityShift - rho of their density polynomials.
inline constexpr double kDensityFactor = 0.315457413;
inline constexpr double kDensityShift = 0.43;

// Highest power of a density polynomial, and the rows of a table of them: c(j,0) .. c(j,nj)
// in row j, lowest power first.
inline constexpr int kMaxPower = 12;
using PolynomialRows = double[kMaxPower + 1];

// clang-format on

// psi0(theta).
template <class T> T idealPsi(T theta, T lnTheta) {
    const IdealPart& c = kIdeal;
    return c.c1 * lnTheta + c.c2 * theta * lnTheta + c.c3 + c.c4 * theta + c.c5 * theta * theta;
}

// -psi0'(theta).
template <class T> T idealEntropy(T theta, T lnTheta) {
    const IdealPart& c = kIdeal;
    return -c.c1 / theta - c.c2 * (lnTheta + 1.0) - c.c4 - 2.0 * c.c5 * theta;
}

// psi0 - theta psi0'.
template <class T> T idealEnthalpy(T theta, T lnTheta) {
    const IdealPart& c = kIdeal;
    return c.c1 * (lnTheta - 1.0) - c.c2 * theta + c.c3 - c.c5 * theta * theta;
}

// Temperature functions f1..f7 of steamEq (f1..f6 of denseEq) and their derivatives.
template <class T> struct TemperatureFunctions {
    T f[7];
    T df[7];
};

// theta^(2^k), k = 0..7, by repeated squaring; the high powers of theta multiply them.
template <class T> void squaringsOf(T theta, T* square) {
    square[0] = theta;
    for (int k = 1; k < 8; ++k)
        square[k] = square[k - 1] * square[k - 1];
}

template <class T>
TemperatureFunctions<T> temperatureFunctions(T theta, const T* square, int count) {
    const TemperatureFunctionCoefficients& c = kTemperatureFunctions;
    const double* r = c.r;
    TemperatureFunctions<T> t;
    T inverse[7]; // theta^-k
    inversePowersOf(theta, inverse, 6);
    const T theta6 = powInt(theta, 6);
    const T theta7 = theta6 * theta;
    const T theta22 = square[4] * square[2] * square[1];
    const T theta24 = square[4] * square[3];
    const T theta36 = square[5] * square[2];
    const T theta44 = square[5] * square[3] * square[2];
    const T num5 = c.f5Numerator[0] + c.f5Numerator[1] * theta22;
    const T den5 = c.f5Denominator[0] + c.f5Denominator[1] * theta44;

    t.f[0] = 1.0;
    t.f[1] = inverse[1];
    t.f[2] = inverse[5];
    t.f[3] = c.f4Theta7 * theta7 + (r[0] * theta + r[1] + r[2] * inverse[1] + r[3] * inverse[2] +
                                    r[4] * inverse[3] + r[5] * inverse[4] + r[6] * inverse[5]);
    t.f[4] = num5 / den5;
    t.f[5] = c.f6Coefficient[0] * theta24 + c.f6Coefficient[1] * theta36;

    t.df[0] = 0.0;
    t.df[1] = -inverse[2];
    t.df[2] = -5.0 * inverse[6];
    t.df[3] = 7.0 * c.f4Theta7 * theta6 +
              (r[0] - r[2] * inverse[2] - 2.0 * r[3] * inverse[3] - 3.0 * r[4] * inverse[4] -
               4.0 * r[5] * inverse[5] - 5.0 * r[6] * inverse[6]);
    t.df[4] =
        (22.0 * c.f5Numerator[1] * theta22 * den5 - num5 * 44.0 * c.f5Denominator[1] * theta44) /
        (theta * den5 * den5);
    t.df[5] = (24.0 * c.f6Coefficient[0] * theta24 + 36.0 * c.f6Coefficient[1] * theta36) / theta;
    if (count == 7) {
        const T theta207 = square[7] * square[6] * square[3] * square[2] * square[1] * theta;
        const T den7 = c.f7Shift + theta207;
        t.f[6] = 1.0 / den7;
        t.df[6] = -207.0 * theta207 / (theta * den7 * den7);
    }
    return t;
}

// K theta, fj, fj' and fj - theta fj' of an isotherm of steamEq (count 7) or denseEq
// (count 6); returns theta^200.
template <class T> T prepareIsotherm(T theta, int count, T& gasTheta, T* f, T* df, T* fEnthalpy) {
    T square[8];
    squaringsOf(theta, square);
    const TemperatureFunctions<T> tf = temperatureFunctions(theta, square, count);
    gasTheta = kGasFactor * theta;
    for (int j = 0; j < count; ++j) {
        f[j] = tf.f[j];
        df[j] = tf.df[j];
        fEnthalpy[j] = tf.f[j] - theta * tf.df[j];
    }
    return square[7] * square[6] * square[3];
}

// The slope coefficients i c(j,i) of a table of density polynomials, at the places of c(j,i):
// the products as i * c(j,i) rounds them.
template <std::size_t groups>
constexpr std::array<std::array<double, kMaxPower + 1>, groups>
slopeCoefficients(const PolynomialRows (&c)[groups], const int (&highest)[groups]) {
    std::array<std::array<double, kMaxPower + 1>, groups> d{};
    for (std::size_t j = 0; j < groups; ++j)
        for (int i = 1; i <= highest[j]; ++i)
            d[j][i] = i * c[j][i];
    return d;
}

// Each density polynomial Pj(y) is summed from c(j,0) upwards with y^i formed as powInt
// forms it, and its slope Pj'(y) from the term of y^0 upwards; a Horner evaluation rounds
// differently. The group sizes are template arguments, so that every group is evaluated by
// straight code and the groups overlap in the processor.

// d[1] y^0 + d[2] y^1 + ... + d[n] y^(n-1), summed in this order onto 0.
template <int n, class T> T polynomialSlope(const double* d, const T* power) {
    T slope = 0.0;
#pragma GCC unroll 16
    for (int i = 1; i <= n; ++i)
        slope += d[i] * power[i - 1];
    return slope;
}

// c[0] + c[1] y + ... + c[n] y^n, summed in this order.
template <int n, class T> T polynomialValue(const double* c, const T* power) {
    T value = c[0];
#pragma GCC unroll 16
    for (int i = 1; i <= n; ++i)
        value += c[i] * power[i];
    return value;
}

// Sum of fj Pj'(y) over the groups, from the first.
template <const auto& highest, class Slopes, class T, std::size_t... j>
T groupSlope(const Slopes& slopes, const T* f, const T* power, std::index_sequence<j...>) {
    T sum = 0.0;
    ((sum += f[j] * polynomialSlope<highest[j]>(slopes[j].data(), power)), ...);
    return sum;
}

// Sum of fj' Pj(y) and sum of (fj - theta fj') Pj(y) over the groups.
template <class T> struct GroupSums {
    T entropy = 0.0;
    T enthalpy = 0.0;
};

template <const auto& highest, class T, std::size_t... j>
GroupSums<T> groupSums(const PolynomialRows* table, const T* df, const T* fEnthalpy, const T* power,
                       std::index_sequence<j...>) {
    GroupSums<T> s;
    auto add = [&](std::size_t group, T value) {
        s.entropy += df[group] * value;
        s.enthalpy += fEnthalpy[group] * value;
    };
    (add(j, polynomialValue<highest[j]>(table[j], power)), ...);
    return s;
}

// 1 + sum of i Bi chi^-i (the ideal-gas and virial part of beta chi / (K theta)) and
// sum of Bi chi^-i.
template <class T> struct VirialSums {
    T weighted;
    T plain;
};

template <class T> VirialSums<T> virialSums(T chi) {
    T inverse[5];
    inversePowersOf(chi, inverse, 4);
    VirialSums<T> v{1.0, 0.0};
    for (int i = 1; i <= 4; ++i) {
        const T term = kVirial[i - 1] * inverse[i];
        v.weighted += i * term;
        v.plain += term;
    }
    return v;
}

// The reduced density rho = 0.315457413 / chi of the chi-based equations.
template <class T> T densityOf(T chi) {
    return kDensityFactor / chi;
}

} // namespace helmholtz
} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
