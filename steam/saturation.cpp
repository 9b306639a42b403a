/*
 * Gives the saturation line as plain double functions, in reduced variables and in °C and MPa, and
 * tabulates it once for betaSatBeside.
 */
#include "steam/saturation.hpp"

namespace boilerfn {

// Beyond theta = 1/0.95 the base of the fractional power turns negative and the result is NaN.
[[gnu::flatten]] double betaSat(double theta) {
    return betaSat<double>(theta);
}

[[gnu::flatten]] double thetaSat(double beta) {
    return thetaSat<double>(beta);
}

const SatLineGrid& satLineGrid() {
    static const SatLineGrid grid = [] {
        SatLineGrid g;
        // Multiplying by k keeps rounding from accumulating along the grid.
        for (int k = 0; k < SatLineGrid::kCount; ++k)
            g.betaS[k] = betaSat(SatLineGrid::kFirst + k * SatLineGrid::kStep);
        return g;
    }();
    return grid;
}

double satPressure(double t) {
    return betaSat(reducedTemperature(t)) * kCriticalPressure / kPascalPerMegapascal;
}

double satTemperature(double p) {
    return thetaSat(reducedPressure(p)) * kCriticalTemperature + -kCelsiusOffset;
}

} // namespace boilerfn
