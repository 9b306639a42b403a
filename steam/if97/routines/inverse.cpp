// The inverse routines of the IF97 edition, from (p, s), (p, h) and (t, v), wet steam
// included, and the dryness against the saturated ends at the saturation temperature of p.
#include "boilerfn/steam.hpp"
#include "steam/if97/routines/edition_state.hpp"

namespace boilerfn {

using if97::Quantity;

namespace {

// From this pressure up the dryness is the marker kNoDryness, as in the current edition
// (IF97's saturation line ends at 22.064 MPa: from there to 22.12 MPa the dryness is NaN).
constexpr double kNoDrynessPressure = 22.12;

} // namespace

double temperaturePS(double p, double s) {
    return if97::celsius(if97::editionPS(p, s));
}
double enthalpyPS(double p, double s) {
    return if97::property(if97::editionPS(p, s), Quantity::enthalpy);
}
double volumePS(double p, double s) {
    return if97::property(if97::editionPS(p, s), Quantity::volume);
}
double temperaturePH(double p, double h) {
    return if97::celsius(if97::editionPH(p, h));
}
double entropyPH(double p, double h) {
    return if97::property(if97::editionPH(p, h), Quantity::entropy);
}
double volumePH(double p, double h) {
    return if97::property(if97::editionPH(p, h), Quantity::volume);
}

double drynessPS(double p, double s) {
    return p >= kNoDrynessPressure ? kNoDryness : if97::isobarDryness(p, Quantity::entropy, s);
}
double drynessPH(double p, double h) {
    return p >= kNoDrynessPressure ? kNoDryness : if97::isobarDryness(p, Quantity::enthalpy, h);
}

double pressureTV(double t, double v) {
    return if97::editionTV(t, v).p;
}
double entropyTV(double t, double v) {
    return if97::property(if97::editionTV(t, v), Quantity::entropy);
}
double enthalpyTV(double t, double v) {
    return if97::property(if97::editionTV(t, v), Quantity::enthalpy);
}

double viscosityPH(double p, double h) {
    const double t = temperaturePH(p, h);
    const double x = drynessPH(p, h);
    if (x >= 0.0 && x <= 1.0)
        return (1.0 - x) * satLiquidViscosity(t) + x * satVapourViscosity(t);
    return viscosityTP(t, p);
}

} // namespace boilerfn
