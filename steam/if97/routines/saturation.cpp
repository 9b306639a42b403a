// The saturation line and the saturated states of the IF97 edition: Eqs. (30) and (31) of
// IAPWS-IF97, and the saturated liquid and vapour of regions 1 and 2 at ps(t) up to 350 °C,
// of region 3 above; NaN above the critical temperature, 373.946 °C.
#include "boilerfn/steam.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/routines/edition_state.hpp"

namespace boilerfn {

using if97::Quantity;

double satPressure(double t) {
    return if97::saturationPressure(t + if97::kCelsiusOffset);
}

double satTemperature(double p) {
    return if97::saturationTemperature(p) - if97::kCelsiusOffset;
}

double satLiquidVolume(double t) {
    return if97::property(if97::editionLiquid(t), Quantity::volume);
}
double satVapourVolume(double t) {
    return if97::property(if97::editionVapour(t), Quantity::volume);
}
double satLiquidEnthalpy(double t) {
    return if97::property(if97::editionLiquid(t), Quantity::enthalpy);
}
double satVapourEnthalpy(double t) {
    return if97::property(if97::editionVapour(t), Quantity::enthalpy);
}
double satLiquidEntropy(double t) {
    return if97::property(if97::editionLiquid(t), Quantity::entropy);
}
double satVapourEntropy(double t) {
    return if97::property(if97::editionVapour(t), Quantity::entropy);
}

// cp of the saturated ends from the derivatives of their equations (not a difference).
double satLiquidCp(double t) {
    return if97::property(if97::editionLiquid(t), Quantity::cp);
}
double satVapourCp(double t) {
    return if97::property(if97::editionVapour(t), Quantity::cp);
}

double satLiquidViscosity(double t) {
    return if97::viscosity(if97::editionLiquid(t));
}
double satVapourViscosity(double t) {
    return if97::viscosity(if97::editionVapour(t));
}
double satLiquidConductivity(double t) {
    return if97::conductivity(if97::editionLiquid(t));
}
double satVapourConductivity(double t) {
    return if97::conductivity(if97::editionVapour(t));
}

} // namespace boilerfn
