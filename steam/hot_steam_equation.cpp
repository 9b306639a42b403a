#include "steam/hot_steam_equation.hpp"

namespace boilerfn {

HotIsotherm hotIsotherm(double theta) {
    return hotIsotherm<double>(theta);
}

double hotPressure(const HotIsotherm& iso, double chi) {
    return hotPressure<double>(iso, chi);
}

double hotProperty(const HotIsotherm& iso, double chi, Property property) {
    return hotProperty<double>(iso, chi, property);
}

double hotSteamEq(double theta, double chi, Property property) {
    if (property == Property::volume)
        return kUndefined;
    return hotProperty(hotIsotherm(theta), chi, property);
}

} // namespace boilerfn
