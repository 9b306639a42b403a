#include "steam/saturation.hpp"

namespace boilerfn {

[[gnu::flatten]] double betaSat(double theta) {
    return betaSat<double>(theta);
}

[[gnu::flatten]] double thetaSat(double beta) {
    return thetaSat<double>(beta);
}

double satPressure(double t) {
    return betaSat(reducedTemperature(t)) * kCriticalPressure / kPascalPerMegapascal;
}

double satTemperature(double p) {
    return thetaSat(reducedPressure(p)) * kCriticalTemperature + -kCelsiusOffset;
}

} // namespace boilerfn
