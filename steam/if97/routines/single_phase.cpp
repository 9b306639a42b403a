// The (t, p) routines of the IF97 edition: one phase of regions 1 to 3, cp from the
// derivatives of the region's equation, viscosity and conductivity of the state.
#include "boilerfn/steam.hpp"
#include "steam/if97/routines/edition_state.hpp"
#include "steam/if97/viscosity.hpp"

namespace boilerfn {

using if97::Quantity;

double volumeTP(double t, double p) {
    return if97::property(if97::editionTP(t, p), Quantity::volume);
}
double enthalpyTP(double t, double p) {
    return if97::property(if97::editionTP(t, p), Quantity::enthalpy);
}
double entropyTP(double t, double p) {
    return if97::property(if97::editionTP(t, p), Quantity::entropy);
}
double cpTP(double t, double p) {
    return if97::property(if97::editionTP(t, p), Quantity::cp);
}

double viscosityTP(double t, double p) {
    return if97::viscosity(if97::editionTP(t, p));
}
double conductivityTP(double t, double p) {
    return if97::conductivity(if97::editionTP(t, p));
}

double viscosityTV(double t, double v) {
    return if97::viscosity(1.0 / v, t + if97::kCelsiusOffset);
}

} // namespace boilerfn
