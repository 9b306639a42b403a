#include "steam/hot_steam_equation.hpp"

namespace boilerfn {

[[gnu::flatten]] HotIsotherm hotIsotherm(double theta) {
    return hotIsotherm<double>(theta);
}

[[gnu::flatten]] double hotPressure(const HotIsotherm& iso, double chi) {
    return hotPressure<double>(iso, chi);
}

[[gnu::flatten]] double hotProperty(const HotIsotherm& iso, double chi, Property property) {
    return hotProperty<double>(iso, chi, property);
}

double hotSteamEq(double theta, double chi, Property property) {
    if (property == Property::volume)
        return kUndefined;
    return hotProperty(hotIsotherm(theta), chi, property);
}

} // namespace boilerfn
