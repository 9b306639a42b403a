// The dense-fluid equation of the water and steam core: the reduced Helmholtz function of
// the dense fluid between 340 °C and 550 °C,
// psi = psi0(theta) + sum of Ek theta^(-25 k) - K theta ln chi + K theta sum of Bi chi^-i
//     + sum over j = 1..6 of fj(theta) Qj(y) + theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29),
// y = 0.43 - rho, y2 = 0.73 - rho, rho = 0.315457413 / chi.
// Its E terms, its density polynomials Q1..Q6 in y and its last term in y2, on the terms that
// the three Helmholtz functions share (helmholtz_terms.hpp), over the lane type T.
#pragma once

#include <utility>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/evaluation_count.hpp"
#include "steam/helmholtz_terms.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Dense fluid between 340 °C and 550 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double denseEq(double theta, double chi, Property property);

// The terms of denseEq that depend on theta alone, prepared once for one isotherm, as
// SteamIsotherm is for steamEq.
template <class T> struct DenseIsothermOf {
    T theta;
    T gasTheta;     // K theta
    T f[6];         // temperature functions f1..f6
    T df[6];        // their derivatives in theta
    T fEnthalpy[6]; // fj - theta fj'
    T theta200;     // theta^200
    T tailFactor;   // theta^-200
};
using DenseIsotherm = DenseIsothermOf<double>;
DenseIsotherm denseIsotherm(double theta);
double densePressure(const DenseIsotherm& isotherm, double chi);
double denseProperty(const DenseIsotherm& isotherm, double chi, Property property);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace dense_terms {

using namespace helmholtz;

// clang-format off

// denseEq: psi = psi0 + sum of Ek theta^(-25 k) - K theta ln chi + K theta sum of Bi chi^-i
// + sum over j of fj(theta) Qj(y) + theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29),
// y2 = densityShift2 - rho.
struct DenseCoefficients {
    double E[5]; // E1 .. E5
    PolynomialRows Q[6];
    double d[3]; // d1 .. d3
    double densityShift2;
};
inline constexpr DenseCoefficients kDense{
    {0.000352566925, -0.000580755, 0.000313346, -5.00201e-05, 2.82961e-06},              // E1..E5
    {
        {-2.001373, 5.12720975, -0.781512938, 0.109002991, 1.30013163,
            -0.553633463, 0.86696121, -1.10293967, 0.641218531, -0.165746658},           // Q1
        {-6.06014666, 11.5852903, 6.30307794, -3.12801635, 0.811521009, 51.4202185,
            509.763768, 1950.43788, 955.457518, -11998.4527, -26821.9044, -9133.31914,
            14074.2816},                                                                 // Q2
        {-0.123276953, -1.8646787, -0.685599838, 10.3381802, 18.4937016, -3.42323664,
            -25.3346092, -74.9698732, -346.352237, 560.013868, 6489.5633, 13563.4764,
            9077.68095},                                                                 // Q3
        {-0.010805751},                                                                  // Q4
        {0.0007376, -0.00536639835, -0.00535101053, 0.143688208, 0.860200773,
            2.31298326, 3.39832202, 2.69708101, 0.936486383},                            // Q5
        {-0.00613230955, 0.014261185},                                                   // Q6
    },
    {-24034.1897, 25326566.8, -84444612100.0},                                           // d1..d3
    0.73,
};
inline constexpr int kDensePower[6] = {9, 12, 12, 0, 8, 1};

// clang-format on

inline constexpr auto kDenseSlope = slopeCoefficients(kDense.Q, kDensePower);
inline constexpr auto kDenseGroups = std::make_index_sequence<6>{};

// d1 y2^15 + d2 y2^21 + d3 y2^29 of the last denseEq term, and its derivative in y2.
template <class T> struct DenseTail {
    T value;
    T slope;
};

template <class T> DenseTail<T> denseTail(T y2, bool withValue) {
    const double* d = kDense.d;
    T power[30]; // y2^i
    powersOf(y2, power, 29);
    DenseTail<T> tail;
    tail.slope = 15.0 * d[0] * power[14] + 21.0 * d[1] * power[20] + 29.0 * d[2] * power[28];
    tail.value = withValue ? d[0] * power[15] + d[1] * power[21] + d[2] * power[29] : 0.0;
    return tail;
}

} // namespace dense_terms

template <class T> DenseIsothermOf<T> denseIsotherm(T theta) {
    DenseIsothermOf<T> iso;
    iso.theta = theta;
    iso.theta200 = helmholtz::prepareIsotherm(theta, 6, iso.gasTheta, iso.f, iso.df, iso.fEnthalpy);
    iso.tailFactor = 1.0 / iso.theta200;
    return iso;
}

template <class T> T densePressure(const DenseIsothermOf<T>& iso, T chi) {
    using namespace dense_terms;
    countEvaluation<T>();
    const T rho = densityOf(chi);
    T power[12]; // y^i
    powersOf(kDensityShift - rho, power, 11);
    const T slope = groupSlope<kDensePower>(kDenseSlope, iso.f, power, kDenseGroups);
    const DenseTail<T> tail = denseTail(kDense.densityShift2 - rho, false);
    return iso.gasTheta / chi * virialSums(chi).weighted - rho / chi * slope -
           rho / chi * iso.tailFactor * tail.slope;
}

template <class T> T denseProperty(const DenseIsothermOf<T>& iso, T chi, Property property) {
    using namespace dense_terms;
    if (property == Property::volume)
        return kUndefined;
    if (property == Property::pressure)
        return densePressure(iso, chi);
    countEvaluation<T>();
    const T theta = iso.theta;
    const T rho = densityOf(chi);
    T power[13]; // y^i
    powersOf(kDensityShift - rho, power, 12);
    const GroupSums<T> g =
        groupSums<kDensePower>(kDense.Q, iso.df, iso.fEnthalpy, power, kDenseGroups);
    const VirialSums<T> v = virialSums(chi);
    // Last term theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29).
    const DenseTail<T> tail = denseTail(kDense.densityShift2 - rho, true);
    // E terms Ek theta^(-25 k), theta^(25 k) formed by repeated multiplication.
    T eEntropy = 0.0;  // sum of 25 k Ek theta^(-25 k - 1)
    T eEnthalpy = 0.0; // sum of (25 k + 1) Ek theta^(-25 k)
    T thetaPower = 1.0;
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i < 25; ++i)
            thetaPower *= theta;
        eEntropy += 25.0 * k * kDense.E[k - 1] * (1.0 / (thetaPower * theta));
        eEnthalpy += (25.0 * k + 1.0) * kDense.E[k - 1] * (1.0 / thetaPower);
    }
    const T lnTheta = log(theta);
    if (property == Property::entropy)
        return idealEntropy(theta, lnTheta) + eEntropy + kGasFactor * (log(chi) - v.plain) -
               g.entropy + 200.0 * (1.0 / (iso.theta200 * theta)) * tail.value;
    const T slope = groupSlope<kDensePower>(kDenseSlope, iso.f, power, kDenseGroups);
    return idealEnthalpy(theta, lnTheta) + eEnthalpy + iso.gasTheta * v.weighted + g.enthalpy -
           rho * slope + 201.0 * iso.tailFactor * tail.value - rho * iso.tailFactor * tail.slope;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
