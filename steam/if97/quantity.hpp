// The thermodynamic quantities that the IF97 equations give for a state, with the derivatives
// of a fundamental equation that each needs.
#pragma once

namespace boilerfn::if97 {

enum class Quantity {
    volume,         // specific volume v, m³/kg
    enthalpy,       // specific enthalpy h, J/kg
    entropy,        // specific entropy s, J/(kg·K)
    internalEnergy, // specific internal energy u, J/kg
    cp,             // specific isobaric heat capacity, J/(kg·K)
    cv,             // specific isochoric heat capacity, J/(kg·K)
    soundSpeed,     // speed of sound w, m/s
};

} // namespace boilerfn::if97
