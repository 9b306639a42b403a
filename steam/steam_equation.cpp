#include "steam/steam_equation.hpp"

namespace boilerfn {

[[gnu::flatten]] SteamIsotherm steamIsotherm(double theta) {
    return steamIsotherm<double>(theta);
}

[[gnu::flatten]] double steamPressure(const SteamIsotherm& iso, double chi) {
    return steamPressure<double>(iso, chi);
}

[[gnu::flatten]] double steamProperty(const SteamIsotherm& iso, double chi, Property property) {
    return steamProperty<double>(iso, chi, property);
}

double steamEq(double theta, double chi, Property property) {
    if (property == Property::volume)
        return kUndefined;
    return steamProperty(steamIsotherm(theta), chi, property);
}

} // namespace boilerfn
