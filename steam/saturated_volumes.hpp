// The saturated volumes of water and steam at a reduced temperature theta and a saturation
// pressure betaS (callers pass betaSat(theta), or the pressure whose saturation temperature
// theta is): the saturated liquid chi' and the saturated vapour chi'' of the secant on
// steamEq, each NaN where theta has no saturation zone.
#pragma once

#include "numeric/lanes.hpp"
#include "steam/context.hpp"

namespace boilerfn {

// Highest saturated-liquid volume of the zones, 3.147 cm³/g (the reducing volume of the
// transport equations), in units of vc.
inline constexpr double kSatLiquidHighest = 0.003147 / kCriticalVolume;

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double vapourGuessChi(double beta, double theta);

// Reduced volume chi' of saturated liquid at ctx.theta() and betaS, searched on the isotherm
// of the context; at betaSat(theta), kept in the context's slot.
double findSatLiquid(Context& ctx, double betaS);
double satLiquidChi(Context& ctx);
double satLiquidChi(double theta, double betaS);

// Reduced volume chi'' of saturated vapour at ctx.theta() and its saturation pressure
// betaSat(theta), kept in the context's slot: the end of the vapour secant where that is a
// vapour root of the steam equation beyond the saturated liquid satLiquidChi(ctx),
// kUndefined where the steam equation has none (zone 0, and the last 0.01 K below
// 374.1165481 °C).
double satVapourChi(Context& ctx);
double satVapourChi(double theta);

// The secant on steamEq(theta, chi, pressure) = betaS from vapourGuessChi: its result chi''
// (NaN in zone 0), a vapour root or not.
double vapourSecantChi(Context& ctx, double betaS);
double vapourSecantChi(double theta, double betaS);

inline namespace BOILERFN_LANE_NAMESPACE {
namespace vapour_guess_terms {

// clang-format off

// vapourGuessChi: rows c(0)..c(3), each T(i,0)..T(i,5) of a polynomial in 1/theta.
inline constexpr double kVapourGuess[24] = {
    3.84319,   -12.01737, 11.62933,  -2.32442,  -1.94789,  0.7527841,
    -53.96937, 152.9724,  -156.2124, 63.77667,  -4.75184,  -1.997394,
    -77.0981,  313.5063,  -503.6067, 399.1567,  -156.3135, 24.24687,
    -1.797136, 7.604213,  -13.68941, 9.961583,  -4.42932,  0.8853863,
};

// clang-format on

inline constexpr double kGuessGasConstant = 0.46151; // R in kJ/(kg K)
inline constexpr double kGuessScale = 0.10833;       // pc vc / Tc in kJ/(kg K)

} // namespace vapour_guess_terms

template <class T> T vapourGuessChi(T beta, T theta) {
    using namespace vapour_guess_terms;
    T c[4];
    for (int i = 0; i < 4; ++i) {
        const double* row = kVapourGuess + 6 * i;
        c[i] = row[0];
        for (int j = 1; j < 6; ++j)
            c[i] = c[i] / theta + row[j];
    }
    const T s = ((4.0 * c[0] * beta + 3.0 * c[1]) * beta + 2.0 * c[2]) * beta + c[3];
    return theta / beta * kGuessGasConstant / kGuessScale + s;
}

} // namespace BOILERFN_LANE_NAMESPACE
} // namespace boilerfn
