#include "steam/steam_equation.hpp"

namespace boilerfn {

SteamIsotherm steamIsotherm(double theta) {
    return steamIsotherm<double>(theta);
}

double steamPressure(const SteamIsotherm& iso, double chi) {
    return steamPressure<double>(iso, chi);
}

double steamProperty(const SteamIsotherm& iso, double chi, Property property) {
    return steamProperty<double>(iso, chi, property);
}

double steamEq(double theta, double chi, Property property) {
    if (property == Property::volume)
        return kUndefined;
    return steamProperty(steamIsotherm(theta), chi, property);
}

} // namespace boilerfn
