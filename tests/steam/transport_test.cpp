#include <gtest/gtest.h>

#include <cmath>

#include "steam/transport.hpp"

namespace boilerfn {
namespace {

// Saturated states of the reference table: t in °C, the saturated volumes v' and v'' in
// m³/kg, the viscosities mu' and mu'' in Pa·s and the liquid conductivity in W/(m·K).
struct SaturatedState {
    double t;
    double vLiquid;
    double vVapour;
    double muLiquid;
    double muVapour;
    double lambdaLiquid;
};

constexpr SaturatedState kSaturatedStates[] = {
    { 20.0, 0.001001724687,    57.83206989,  0.001002937845, 9.726862439e-06, 0.5984980494},
    {100.0, 0.001043708162,    1.673861421, 0.0002822048303, 1.227554591e-05,  0.678803869},
    {200.0, 0.001156496256,   0.1271375214, 0.0001336083564, 1.577739679e-05, 0.6633215643},
    {300.0, 0.001404062028,  0.02161949077, 8.582329365e-05, 1.973553578e-05, 0.5475092566},
    {350.0, 0.001740709929, 0.008822080105, 6.568386663e-05, 2.372059251e-05, 0.4449175965},
    {370.0, 0.002230580809,  0.00495827586, 5.144207424e-05, 2.935230613e-05, 0.4184996894},
};

// The volumes are given to ten digits, so the viscosities agree to a few units in 1e-10.
TEST(TransportEquations, ViscosityAtTheSaturatedVolumes) {
    for (const SaturatedState& s : kSaturatedStates) {
        EXPECT_NEAR(viscosityTV(s.t, s.vLiquid), s.muLiquid, 2e-9 * s.muLiquid) << s.t;
        EXPECT_NEAR(viscosityTV(s.t, s.vVapour), s.muVapour, 2e-9 * s.muVapour) << s.t;
    }
}

// Far from the critical point the enhancement is below 1e-9 of the conductivity, so the
// background alone gives the saturated-liquid value there; nearer, the enhancement grows.
TEST(TransportEquations, BackgroundConductivityAndWhatTheEnhancementAdds) {
    for (const SaturatedState& s : kSaturatedStates) {
        const double background = conductivityBackground(s.t, s.vLiquid);
        if (s.t <= 100.0)
            EXPECT_NEAR(background, s.lambdaLiquid, 2e-9 * s.lambdaLiquid) << s.t;
        else
            EXPECT_LT(background, s.lambdaLiquid) << s.t;
    }
    EXPECT_NEAR(conductivityBackground(370.0, 0.002230580809), 0.2816012942, 1e-9);
}

} // namespace
} // namespace boilerfn
