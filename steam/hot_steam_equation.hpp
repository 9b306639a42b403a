// The hot-steam equation of the water and steam core: the reduced Helmholtz function of steam
// above 550 °C up to 800 °C,
// psi = psi0(theta) - K theta ln chi + K sum over k = 2..6 of [chi^(1-k) / (k - 1)] Bk(theta)
//     + Ex [K theta sum of Gj chi^-j / j - 0.001732515 u sum of Hj chi^-j],
// Bk(theta) = sum over m = 0..6 of D(k,m) theta^(1-m), u = 6.473 theta - 8.2315, Ex = exp(-u^2).
// Its virial functions Bk(theta) and its Gaussian terms on the ideal part that the three
// Helmholtz functions share (helmholtz_terms.hpp), over the lane type T.
#pragma once

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/evaluation_count.hpp"
#include "steam/helmholtz_terms.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Steam above 550 °C up to 800 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double hotSteamEq(double theta, double chi, Property property);

// The terms of hotSteamEq that depend on theta alone, prepared once for one isotherm, as
// SteamIsotherm is for steamEq.
template <class T> struct HotIsothermOf {
    T theta;
    T gasTheta; // K theta
    T u;        // 6.473 theta - 8.2315
    T ex;       // exp(-u^2)
    T b[5];     // B2(theta) .. B6(theta)
};
using HotIsotherm = HotIsothermOf<double>;
HotIsotherm hotIsotherm(double theta);
double hotPressure(const HotIsotherm& isotherm, double chi);
double hotProperty(const HotIsotherm& isotherm, double chi, Property property);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace hot_terms {

using namespace helmholtz;

// clang-format off

// hotSteamEq: u = uScale theta + uShift, Ex = exp(-u^2),
// psi = psi0 - K theta ln chi + K sum over k = 2..6 of [chi^(1-k) / (k - 1)] Bk(theta)
// + Ex [K theta sum of Gj chi^-j / j - hFactor u sum of Hj chi^-j],
// Bk(theta) = sum over m = 0..6 of D(k,m) theta^(1-m).
struct HotSteamCoefficients {
    double D[5][7]; // rows k = 2 .. 6, columns m = 0 .. 6
    double G[7];    // G1 .. G7
    double H[7];    // H1 .. H7
    double uScale;
    double uShift;
    double hFactor;
};
inline constexpr HotSteamCoefficients kHot{
    {
        {-0.98613754, 7.11480757, -16.991457, 16.482607, -9.3798707, 2.84375142, -0.511505362},
        {-3.50186965, 24.259049, -61.778352, 69.754276, -28.669649, 0.0, 0.0},
        {5.39244859, -39.386948, 107.380414, -128.497035, 56.765034, 0.0, 0.0},
        {1.3547137, -0.73946733, -17.405995, 38.84376, -23.435256, 0.0, 0.0},
        {-1.3386967, 6.3189108, -9.5033438, 3.9194043, 0.93855805, 0.0, 0.0},
    },
    {0.00525332123, -0.025698874, -0.0703929203, 0.434243663, -0.67033791, 0.423388412,
        -0.0962131792},
    {13.1894562, -131.075538, 432.155156, -720.563169, 670.289741, -329.365658, 65.977829},
    6.473,
    -8.2315,
    0.001732515,
};

// clang-format on

} // namespace hot_terms

template <class T> HotIsothermOf<T> hotIsotherm(T theta) {
    using namespace hot_terms;
    HotIsothermOf<T> iso;
    iso.theta = theta;
    iso.gasTheta = kGasFactor * theta;
    iso.u = kHot.uScale * theta + kHot.uShift;
    iso.ex = exp(-(iso.u * iso.u));
    T thetaInverse[6]; // theta^-m
    inversePowersOf(theta, thetaInverse, 5);
    // Bk(theta) = sum over m of D(k,m) theta^(1-m), for k = 2..6.
    for (int k = 0; k < 5; ++k) {
        const double* row = kHot.D[k];
        iso.b[k] = row[0] * theta;
        for (int m = 1; m <= 6; ++m)
            iso.b[k] += row[m] * thetaInverse[m - 1];
    }
    return iso;
}

namespace hot_terms {

// hotPressure from chi and its inverse powers chi^-j, j = 0..8.
template <class T> T pressureFromPowers(const HotIsothermOf<T>& iso, T chi, const T* chiInverse) {
    T virial = 0.0; // sum of Bk chi^-k
    for (int k = 2; k <= 6; ++k)
        virial += iso.b[k - 2] * chiInverse[k];
    T gSlope = 0.0; // sum of Gj chi^-(j+1)
    T hSlope = 0.0; // sum of j Hj chi^-(j+1)
    for (int j = 1; j <= 7; ++j) {
        gSlope += kHot.G[j - 1] * chiInverse[j + 1];
        hSlope += j * kHot.H[j - 1] * chiInverse[j + 1];
    }
    return iso.gasTheta / chi + kGasFactor * virial +
           iso.ex * (iso.gasTheta * gSlope - kHot.hFactor * iso.u * hSlope);
}

} // namespace hot_terms

template <class T> T hotPressure(const HotIsothermOf<T>& iso, T chi) {
    countEvaluation<T>();
    T chiInverse[9]; // chi^-j
    inversePowersOf(chi, chiInverse, 8);
    return hot_terms::pressureFromPowers(iso, chi, chiInverse);
}

template <class T> T hotProperty(const HotIsothermOf<T>& iso, T chi, Property property) {
    using namespace hot_terms;
    if (property == Property::volume)
        return kUndefined;
    if (property == Property::pressure)
        return hotPressure(iso, chi);
    countEvaluation<T>();
    const HotSteamCoefficients& c = kHot;
    const T theta = iso.theta;
    const T u = iso.u;
    T chiInverse[9]; // chi^-j
    inversePowersOf(chi, chiInverse, 8);
    T thetaInverse[7]; // theta^-m
    inversePowersOf(theta, thetaInverse, 6);
    T gSum = 0.0; // sum of Gj chi^-j / j
    T hSum = 0.0; // sum of Hj chi^-j
    for (int j = 1; j <= 7; ++j) {
        gSum += c.G[j - 1] * chiInverse[j] / j;
        hSum += c.H[j - 1] * chiInverse[j];
    }
    // Sum over k of [chi^(1-k) / (k - 1)] times sum over m of (m - 1) D(k,m) theta^-m.
    T virialEntropy = 0.0;
    for (int k = 2; k <= 6; ++k) {
        const double* row = c.D[k - 2];
        T dSum = 0.0;
        for (int m = 0; m <= 6; ++m)
            dSum += (m - 1) * row[m] * thetaInverse[m];
        virialEntropy += chiInverse[k - 1] / (k - 1) * dSum;
    }
    const T lnTheta = log(theta);
    const T lnChi = log(chi);
    const T sigma = idealEntropy(theta, lnTheta) + kGasFactor * lnChi + kGasFactor * virialEntropy +
                    iso.ex * (kGasFactor * (2.0 * c.uScale * theta * u - 1.0) * gSum -
                              c.hFactor * c.uScale * (2.0 * u * u - 1.0) * hSum);
    if (property == Property::entropy)
        return sigma;

    T virialPsi = 0.0; // sum over k of [chi^(1-k) / (k - 1)] Bk
    for (int k = 2; k <= 6; ++k)
        virialPsi += chiInverse[k - 1] / (k - 1) * iso.b[k - 2];
    const T psi = idealPsi(theta, lnTheta) - iso.gasTheta * lnChi + kGasFactor * virialPsi +
                  iso.ex * (iso.gasTheta * gSum - c.hFactor * u * hSum);
    const T beta = pressureFromPowers(iso, chi, chiInverse);
    return psi + theta * sigma + chi * beta;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
