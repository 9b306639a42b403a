// Saturation line of water in reduced variables, two separate fits that do not invert each
// other exactly: ln beta_s as a Chebyshev series of the first kind, a[0] T0(w) + ... +
// a[11] T11(w), in w = (2 (1/theta - 0.95)^0.4 - 1.45220717) / -0.84878953, and theta_s as a
// polynomial of degree 11 in -ln beta plus a constant.
// Over the lane type T; satPressure and satTemperature, the line in °C and MPa, are public.
#pragma once

#include "boilerfn/steam.hpp"
#include "numeric/lanes.hpp"
#include "numeric/numeric.hpp"
#include "steam/reduced_variables.hpp"

namespace boilerfn {

// Reduced saturation pressure at the reduced temperature theta (defined for theta <= 1/0.95).
double betaSat(double theta);

// Reduced saturation temperature at the reduced pressure beta > 0.
double thetaSat(double beta);

// betaSat on a grid of temperatures 1 K apart from theta_t up beyond theta_s5, made once on
// first use: the side of the saturation line a state lies on follows from it for every state
// not within a grid step of the line.
struct SatLineGrid {
    static constexpr double kFirst = 273.16 / kCriticalTemperature; // theta_t
    static constexpr double kStep = 1.0 / kCriticalTemperature;     // 1 K
    static constexpr int kCount = 378;                              // up to 377.01 °C
    double betaS[kCount];
};
const SatLineGrid& satLineGrid();

inline namespace BOILERFN_LANE_NAMESPACE {
namespace saturation_terms {

// Chebyshev coefficients a[0..11] of ln(beta_s) in the transformed temperature w.
inline constexpr double kBetaSatChebyshev[12] = {
    -4.0596821,    5.1322555,     -1.1842407,     0.11779592,    -0.005157642,  -0.0014689537,
    0.00053622818, 0.00012455399, -4.9154288e-05, 4.6302565e-05, 1.5301334e-05, -2.095453e-05,
};

// Polynomial b[0..11] of theta_s in u = -ln(beta), highest power first.
inline constexpr double kThetaSatPolynomial[12] = {
    2.528084026e-10, -1.557203045e-08, 4.196304894e-07, -6.502261324e-06,
    6.406685324e-05, -0.000419276419,  0.001847273054,  -0.005381994299,
    0.009005176734,  0.00465961996,    -0.1302648849,   0.578025954,
};
// The polynomial is the saturation temperature in °C over Tc; the shift, 273.15 K over Tc.
inline constexpr double kThetaSatShift = kCelsiusOffset / kCriticalTemperature;
static_assert(kThetaSatShift == 0.4219836242854936);

} // namespace saturation_terms

template <class T> T betaSat(T theta) {
    using namespace saturation_terms;
    const T z = pow(1.0 / theta - 0.95, 0.4);
    const T w = (2.0 * z + -1.45220717) / -0.84878953;
    T previous = 1.0; // T0
    T current = w;    // T1
    T sum = kBetaSatChebyshev[0] * previous + kBetaSatChebyshev[1] * current;
    for (int n = 2; n < 12; ++n) {
        const T next = 2.0 * w * current - previous;
        previous = current;
        current = next;
        sum += kBetaSatChebyshev[n] * current;
    }
    return exp(sum);
}

// betaSat(theta), or where beta lies clear of the saturation line at theta a bound of the
// line on the same side of beta: compared with beta by <, <=, > or >= it gives what
// betaSat(theta) gives, and betaSat is evaluated only for states near the line. The line
// rises with theta: betaSat at the grid points a step below and two steps above the grid
// step that theta falls in (which the rounding of its index may shift by one) bound it, with
// a relative 1e-9 for every rounding of betaSat. Lanes outside `wanted` are left NaN.
template <class T> T betaSatBeside(T theta, T beta, MaskOf<T> wanted) {
    using Mask = MaskOf<T>;
    constexpr double kMargin = 1e-9;
    const SatLineGrid& grid = satLineGrid();
    const T k = (theta - SatLineGrid::kFirst) / SatLineGrid::kStep;
    const Mask onGrid = wanted & (k >= 1.0) & (k < SatLineGrid::kCount - 3);
    T below = kUndefined;
    T above = kUndefined;
    for (int lane = 0; lane < laneCount<T>; ++lane) {
        const int i = laneOf(onGrid, lane) ? static_cast<int>(laneOf(k, lane)) : 1;
        setLane(below, lane, grid.betaS[i - 1]);
        setLane(above, lane, grid.betaS[i + 2]);
    }
    below = select(onGrid, below * (1.0 - kMargin), T(kUndefined));
    above = select(onGrid, above * (1.0 + kMargin), T(kUndefined));
    const Mask clearAbove = beta > above; // the line lies below beta
    const Mask clearBelow = beta < below; // the line lies above beta
    const Mask near = wanted & (!clearAbove) & (!clearBelow);
    const T betaS = select(clearAbove, above, below);
    return lanewiseWhere(
        near, [](double th) { return boilerfn::betaSat(th); }, select(near, theta, betaS));
}

template <class T> T thetaSat(T beta) {
    using namespace saturation_terms;
    const T u = -log(beta);
    T p = kThetaSatPolynomial[0];
    for (int i = 1; i < 12; ++i)
        p = p * u + kThetaSatPolynomial[i];
    return p + kThetaSatShift;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
