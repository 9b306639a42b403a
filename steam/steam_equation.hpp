// The steam equation of the water and steam core: the reduced Helmholtz function of steam and
// low-density fluid up to 550 °C,
// psi = psi0(theta) - K theta ln chi + K theta sum of Bi chi^-i + sum over j = 1..7 of fj(theta)
// Pj(y), y = 0.43 - 0.315457413 / chi; its density polynomials P1..P7 on the terms that the
// three Helmholtz functions share (helmholtz_terms.hpp), over the lane type T.
#pragma once

#include <utility>

#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/evaluation_count.hpp"
#include "steam/helmholtz_terms.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Steam and low-density fluid up to 550 °C (theta, chi > 0): the pressure
// beta = -d psi / d chi, the entropy sigma or the enthalpy eta; NaN for the volume.
double steamEq(double theta, double chi, Property property);

// The terms of steamEq that depend on theta alone, prepared once for the evaluations along
// one isotherm (a volume iteration, the property at its result):
// steamPressure(steamIsotherm(theta), chi) is steamEq(theta, chi, Property::pressure) bit
// for bit, and
// steamProperty(steamIsotherm(theta), chi, property) is steamEq(theta, chi, property).
template <class T> struct SteamIsothermOf {
    T theta;
    T gasTheta;     // K theta
    T f[7];         // temperature functions f1..f7
    T df[7];        // their derivatives in theta
    T fEnthalpy[7]; // fj - theta fj'
};
using SteamIsotherm = SteamIsothermOf<double>;
SteamIsotherm steamIsotherm(double theta);
double steamPressure(const SteamIsotherm& isotherm, double chi);
double steamProperty(const SteamIsotherm& isotherm, double chi, Property property);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace steam_terms {

using namespace helmholtz;

// clang-format off

// steamEq: psi = psi0 - K theta ln chi + K theta sum of Bi chi^-i + sum over j of fj(theta) Pj(y)
// with the density polynomials Pj below.
struct SteamCoefficients {
    PolynomialRows P[7];
};
inline constexpr SteamCoefficients kSteam{{
    {-2.001373, 5.12720975, -0.781512938, 0.109002991, -27.2167229, 485.714855,
        -2709.98168, 1651.40998, 38289.9929, -150485.553, 225304.747, -123194.248},      // P1
    {-6.06014666, 11.5852903, 6.30307794, -3.12801635, 37.9042814, -653.891955,
        3469.19458, -843.519602, -54072.448, 195687.685, -274108.988, 139140.275},       // P2
    {-0.123276953, -1.8646787, -0.685599838, 9.70503113, 11.179275, 228.402154,
        -1933.83549, 7494.93063, -17623.3383, 32904.1941, -50498.8558, 36230.2407},      // P3
    {-0.010805751, 0.0, 0.0, 0.0, 1.4467652, -44.0796694,
        553.955573, -3577.05388, 13998.4392, -33182.6969, 43101.936, -23335.4536},       // P4
    {0.0007376, -0.00536639835, -0.00535101053, -0.490200663, 7.49288364, -37.7423117,
        70.5626796, 50.4850024, -425.722577, 674.611412, -449.740873, 136.28507},        // P5
    {-0.00613230955, 0.014261185},                                                       // P6
    {-0.000144, -0.00440328348, -0.0467109427, -0.224091862, 22.5432968, -472.941148,
        5790.05393, -42167.0974, 187559.461, -516953.394, 864604.791, -805926.247,
        321860.137},                                                                     // P7
}};
inline constexpr int kSteamPower[7] = {11, 11, 11, 11, 11, 1, 12};

// clang-format on

inline constexpr auto kSteamSlope = slopeCoefficients(kSteam.P, kSteamPower);
inline constexpr auto kSteamGroups = std::make_index_sequence<7>{};

template <class T>
T pressureFromPowers(const SteamIsothermOf<T>& iso, T chi, T rho, const T* power) {
    const T slope = groupSlope<kSteamPower>(kSteamSlope, iso.f, power, kSteamGroups);
    return iso.gasTheta / chi * virialSums(chi).weighted - rho / chi * slope;
}

} // namespace steam_terms

template <class T> SteamIsothermOf<T> steamIsotherm(T theta) {
    SteamIsothermOf<T> iso;
    iso.theta = theta;
    helmholtz::prepareIsotherm(theta, 7, iso.gasTheta, iso.f, iso.df, iso.fEnthalpy);
    return iso;
}

template <class T> T steamPressure(const SteamIsothermOf<T>& iso, T chi) {
    using namespace steam_terms;
    countEvaluation<T>();
    const T rho = densityOf(chi);
    T power[12]; // y^i
    powersOf(kDensityShift - rho, power, 11);
    return pressureFromPowers(iso, chi, rho, power);
}

template <class T> T steamProperty(const SteamIsothermOf<T>& iso, T chi, Property property) {
    using namespace steam_terms;
    if (property == Property::volume)
        return kUndefined;
    if (property == Property::pressure)
        return steamPressure(iso, chi);
    countEvaluation<T>();
    const T theta = iso.theta;
    const T rho = densityOf(chi);
    T power[13]; // y^i
    powersOf(kDensityShift - rho, power, 12);
    const GroupSums<T> g =
        groupSums<kSteamPower>(kSteam.P, iso.df, iso.fEnthalpy, power, kSteamGroups);
    const VirialSums<T> v = virialSums(chi);
    const T lnTheta = log(theta);
    if (property == Property::entropy)
        return idealEntropy(theta, lnTheta) + kGasFactor * (log(chi) - v.plain) - g.entropy;
    const T slope = groupSlope<kSteamPower>(kSteamSlope, iso.f, power, kSteamGroups);
    return idealEnthalpy(theta, lnTheta) + iso.gasTheta * v.weighted + g.enthalpy - rho * slope;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
