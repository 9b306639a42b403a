// A C interface to the IF97 core for tests/if97/oracle_test.py, which compares it with
// python3-iapws through ctypes. Units as the core's: K, MPa, kg/m³, J.
#include "steam/if97/region1.hpp"
#include "steam/if97/region2.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/region5.hpp"
#include "steam/if97/state.hpp"
#include "steam/if97/viscosity.hpp"

using namespace boilerfn::if97;

namespace {

// The quantities by the index the oracle passes: v, h, s, u, cp, cv, w.
Quantity quantity(int q) {
    return static_cast<Quantity>(q);
}

// The state of kind 0 (T, p), 1 (p, h), 2 (p, s), 3 (T, v), 4 the saturated liquid at T,
// 5 the saturated vapour.
State stateOf(int kind, double a, double b) {
    switch (kind) {
    case 0:
        return stateTP(a, b);
    case 1:
        return statePH(a, b);
    case 2:
        return statePS(a, b);
    case 3:
        return stateTV(a, b);
    case 4:
        return saturatedLiquid(a);
    case 5:
        return saturatedVapour(a);
    default:
        return {};
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) double if97_region(int region, int q, double x, double y) {
    switch (region) {
    case 1:
        return region1(quantity(q), x, y);
    case 2:
        return region2(quantity(q), x, y);
    case 3:
        return region3(quantity(q), x, y); // x = ρ, y = T
    case 5:
        return region5(quantity(q), x, y);
    default:
        return 0.0 / 0.0;
    }
}

__attribute__((visibility("default"))) double if97_region3_pressure(double rho, double T) {
    return region3Pressure(rho, T).p;
}

__attribute__((visibility("default"))) double if97_saturation_pressure(double T) {
    return saturationPressure(T);
}

__attribute__((visibility("default"))) double if97_saturation_temperature(double p) {
    return saturationTemperature(p);
}

// A state as the oracle reads it: region, T, p, ρ, ρ of the saturated vapour, x.
__attribute__((visibility("default"))) void if97_state(int kind, double a, double b, double* out) {
    const State s = stateOf(kind, a, b);
    out[0] = s.region;
    out[1] = s.T;
    out[2] = s.p;
    out[3] = s.rho;
    out[4] = s.rhoVapour;
    out[5] = s.x;
}

// A property of the state of kind (a, b): a Quantity index, or 7 viscosity, 8 conductivity.
__attribute__((visibility("default"))) double if97_property(int kind, double a, double b, int q) {
    const State s = stateOf(kind, a, b);
    if (q == 7)
        return viscosity(s);
    if (q == 8)
        return conductivity(s);
    return property(s, quantity(q));
}

} // extern "C"
