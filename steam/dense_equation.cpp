#include "steam/dense_equation.hpp"

namespace boilerfn {

[[gnu::flatten]] DenseIsotherm denseIsotherm(double theta) {
    return denseIsotherm<double>(theta);
}

[[gnu::flatten]] double densePressure(const DenseIsotherm& iso, double chi) {
    return densePressure<double>(iso, chi);
}

[[gnu::flatten]] double denseProperty(const DenseIsotherm& iso, double chi, Property property) {
    return denseProperty<double>(iso, chi, property);
}

double denseEq(double theta, double chi, Property property) {
    if (property == Property::volume)
        return kUndefined;
    return denseProperty(denseIsotherm(theta), chi, property);
}

} // namespace boilerfn
