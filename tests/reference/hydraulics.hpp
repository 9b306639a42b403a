// Reference values of the friction functions, typed once for the routine-level tests and the
// tables of the user functions.
//
// Source: the published reference values of DragColebrook (to five significant digits: the
// secant's loose stop leaves it a little below the exact root 0.02509) and of cFrict (to ten).
#pragma once

namespace boilerfn::reference {

// The Colebrook factor of Re = 1e5 in a tube of d = 0.05 m and roughness 0.0001 m.
struct ColebrookFactor {
    double Re, d, eps;
    double lambda;
    double tolerance; // relative
};
inline constexpr ColebrookFactor kLooseColebrook{1e5, 0.05, 0.0001, 0.025013, 4e-5};

// lambda / d of water at 2 m/s, 800 kg/m³ and 0.0001 Pa·s in the same tube.
struct FrictionPerLength {
    double w, d, eps, rho, visc;
    double value; // 1/m
};
inline constexpr FrictionPerLength kFrictionPerLength{2.0,   0.05,   0.0001,
                                                      800.0, 0.0001, 0.4722040461};

} // namespace boilerfn::reference
