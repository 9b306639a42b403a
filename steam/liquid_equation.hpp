// Sub-region 1 of the 1967 IFC Formulation for Industrial Use (IFC-67), with the added terms
// A23 and A24:
// zeta = A0 theta (1 - ln theta) + sum over v = 1..10 of Av theta^(v-1)
//      + A11 Z^(12/17) (17/29 Z - 17/12 Y)
//      + [A12 + A13 theta + A14 theta^2 + A15 (a6 - theta)^10 + A16 / (a7 + theta^19)] beta
//      - (A17 beta + A18 beta^2 + A19 beta^3) / (a8 + theta^11)
//      - A20 theta^18 (a9 + theta^2) [(a10 + beta)^-3 + a11 beta]
//      + A21 (a12 - theta) beta^3 + A22 theta^-20 beta^4 - theta^19 (A23 + A24 beta^3),
// Y = 1 - a1 theta^2 - a2 theta^-6, Z = Y + sqrt(a3 Y^2 - 2 a4 theta + 2 a5 beta).
// Over the lane type T.
#pragma once

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/evaluation_count.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Compressed liquid (theta, beta): the volume chi = d zeta / d beta, the entropy
// sigma = -d zeta / d theta or the enthalpy eta = zeta - theta d zeta / d theta; NaN for the
// pressure. Needs 1.72 Y^2 - 2 a4 theta + 2 a5 beta >= 0 and Z > 0 (true up to about 340 °C).
double liquidEq(double theta, double beta, Property property);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace liquid_terms {

// clang-format off

// The coefficients of zeta: A0..A22 and a1..a12 of IFC-67 sub-region 1, and the added A23 and
// A24.
struct LiquidCoefficients {
    double A[25]; // A0 .. A24
    double a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12;
};
inline constexpr LiquidCoefficients kLiquid{
    {
        6824.687741,                                                                      // A0
        -542.2063673,   -20966.66205,   39412.86787,    -67332.77739,   99023.81028,      // A1..A5
        -109391.1774,   85908.41667,    -45111.68742,   14181.38926,    -2017.271113,     // A6..A10
        7.982692717,    -0.02616571843, 0.00152241179,  0.02284279054,  242.1647003,      // A11..A15
        1.269716088e-10, 2.074838328e-07, 2.17402035e-08, 1.105710498e-09, 12.93441934,   // A16..A20
        1.308119072e-05, 6.047626338e-14, 0.00275137215, 3.45815825e-05,                  // A21..A24
    },
    0.8438375405, 0.0005362162162, 1.72,      0.07342278489, 0.0497585887, 0.65371543,   // a1..a6
    1.15e-06,     1.5108e-05,      0.14188,   7.002753165,   0.0002995284926, 0.204,     // a7..a12
};

// clang-format on

inline constexpr double kMinusFiveSeventeenths = -5.0 / 17.0; // exponent of Z
inline constexpr double kFiveTwelfths = 5.0 / 12.0;
inline constexpr double kSeventeenTwentyNinths = 17.0 / 29.0;
inline constexpr double kSeventeenTwelfths = 17.0 / 12.0;

// The quantities of the liquid equation at (theta, beta) that its three derivatives share:
// Y = 1 - a1 theta^2 - a2 theta^-6, Z = Y + sqrt(a3 Y^2 - 2 a4 theta + 2 a5 beta) and the
// powers and sums of theta and beta that its terms take.
template <class T> struct LiquidPoint {
    T theta;
    T beta;
    T thetaPower[22]; // theta^n
    T y;              // Y
    T z;              // Z
    T zPower;         // Z^(-5/17)
    T beta2;          // beta^2
    T beta3;          // beta^3
    T gap6;           // a6 - theta
    T gap6Power9;     // (a6 - theta)^9
    T sum7;           // a7 + theta^19
    T sum8;           // a8 + theta^11
    T sum10;          // a10 + beta
};

template <class T> LiquidPoint<T> liquidPoint(T theta, T beta) {
    const LiquidCoefficients& c = kLiquid;
    LiquidPoint<T> q;
    q.theta = theta;
    q.beta = beta;
    powersOf(theta, q.thetaPower, 21);
    const T theta2 = q.thetaPower[2];
    q.y = 1.0 - c.a1 * theta2 - c.a2 * (1.0 / q.thetaPower[6]);
    q.z = q.y + sqrt(c.a3 * q.y * q.y - 2.0 * c.a4 * theta + 2.0 * c.a5 * beta);
    q.zPower = pow(q.z, kMinusFiveSeventeenths);
    q.beta2 = beta * beta;
    q.beta3 = q.beta2 * beta;
    q.gap6 = c.a6 - theta;
    q.gap6Power9 = powInt(q.gap6, 9);
    q.sum7 = c.a7 + q.thetaPower[19];
    q.sum8 = c.a8 + q.thetaPower[11];
    q.sum10 = c.a10 + beta;
    return q;
}

// chi = d zeta / d beta, term by term of zeta: the Z term, the term linear in beta (A12 to
// A16), the A17..A19 series over (a8 + theta^11), the A20 term and the A21, A22 and A24
// terms.
template <class T> T liquidVolume(const LiquidPoint<T>& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const T theta = q.theta;
    const T beta = q.beta;
    const T* thetaPower = q.thetaPower;
    return A[11] * c.a5 * q.zPower + A[12] + A[13] * theta + A[14] * thetaPower[2] +
           A[15] * (q.gap6Power9 * q.gap6) + A[16] / q.sum7 -
           (A[17] + 2.0 * A[18] * beta + 3.0 * A[19] * q.beta2) / q.sum8 -
           A[20] * thetaPower[18] * (c.a9 + thetaPower[2]) * (c.a11 - 3.0 * powInt(q.sum10, -4)) +
           3.0 * A[21] * (c.a12 - theta) * q.beta2 +
           4.0 * A[22] * (1.0 / thetaPower[20]) * q.beta3 - 3.0 * A[24] * q.beta2 * thetaPower[19];
}

// The parts of the entropy and the enthalpy of the liquid that both take: Y', beta^4, the
// A17..A19 series in beta, (a10 + beta)^-3 + a11 beta and the inverse squares of the sums
// a7 + theta^19 and a8 + theta^11.
template <class T> struct LiquidSlopes {
    T dy;          // Y' = dY / dtheta
    T beta4;       // beta^4
    T betaSeries;  // A17 beta + A18 beta^2 + A19 beta^3
    T sum10Series; // (a10 + beta)^-3 + a11 beta
    T sum7Inverse2;
    T sum8Inverse2;
};

template <class T> LiquidSlopes<T> liquidSlopes(const LiquidPoint<T>& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    return {
        -2.0 * c.a1 * q.theta + 6.0 * c.a2 * (1.0 / q.thetaPower[7]),
        q.beta3 * q.beta,
        A[17] * q.beta + A[18] * q.beta2 + A[19] * q.beta3,
        powInt(q.sum10, -3) + c.a11 * q.beta,
        powInt(q.sum7, -2),
        powInt(q.sum8, -2),
    };
}

// The A1..A10 terms cancel to a small part of their size: each is subtracted from the
// running result in turn, which the one-sided differences of cpTP depend on.

// sigma = -d zeta / d theta, in the order of the terms of zeta.
template <class T> T liquidEntropy(const LiquidPoint<T>& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const LiquidSlopes<T> s = liquidSlopes(q);
    const T theta = q.theta;
    const T* thetaPower = q.thetaPower;
    T r = A[0] * log(theta);
    for (int v = 2; v <= 10; ++v)
        r = r - (v - 1) * A[v] * thetaPower[v - 2];
    return r + A[11] * ((kFiveTwelfths * q.z - (c.a3 - 1.0) * q.y) * s.dy + c.a4) * q.zPower +
           (-A[13] - 2.0 * A[14] * theta + 10.0 * A[15] * q.gap6Power9 +
            19.0 * A[16] * thetaPower[18] * s.sum7Inverse2) *
               q.beta -
           11.0 * thetaPower[10] * s.sum8Inverse2 * s.betaSeries +
           A[20] * thetaPower[17] * (18.0 * c.a9 + 20.0 * thetaPower[2]) * s.sum10Series +
           A[21] * q.beta3 + 20.0 * A[22] * (1.0 / thetaPower[21]) * s.beta4 +
           19.0 * thetaPower[18] * (A[23] + A[24] * q.beta3);
}

// eta = zeta - theta d zeta / d theta, in the order of the terms of zeta.
template <class T> T liquidEnthalpy(const LiquidPoint<T>& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const LiquidSlopes<T> s = liquidSlopes(q);
    const T theta = q.theta;
    const T* thetaPower = q.thetaPower;
    T r = A[0] * theta;
    for (int v = 1; v <= 10; ++v)
        r = r - (v - 2) * A[v] * thetaPower[v - 1];
    return r +
           A[11] *
               ((kSeventeenTwentyNinths * q.z - kSeventeenTwelfths * q.y +
                 kFiveTwelfths * theta * s.dy) *
                    q.z +
                c.a4 * theta - (c.a3 - 1.0) * theta * q.y * s.dy) *
               q.zPower +
           (A[12] - A[14] * thetaPower[2] + A[15] * (9.0 * theta + c.a6) * q.gap6Power9 +
            A[16] * (20.0 * thetaPower[19] + c.a7) * s.sum7Inverse2) *
               q.beta -
           (12.0 * thetaPower[11] + c.a8) * s.sum8Inverse2 * s.betaSeries +
           A[20] * thetaPower[18] * (17.0 * c.a9 + 19.0 * thetaPower[2]) * s.sum10Series +
           A[21] * c.a12 * q.beta3 + 21.0 * A[22] * (1.0 / thetaPower[20]) * s.beta4 +
           18.0 * thetaPower[19] * (A[23] + A[24] * q.beta3);
}

} // namespace liquid_terms

template <class T> T liquidEq(T theta, T beta, Property property) {
    using namespace liquid_terms;
    if (property == Property::pressure)
        return kUndefined;
    countEvaluation<T>();
    const LiquidPoint<T> q = liquidPoint(theta, beta);
    if (property == Property::volume)
        return liquidVolume(q);
    if (property == Property::entropy)
        return liquidEntropy(q);
    return liquidEnthalpy(q);
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
