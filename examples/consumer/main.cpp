// The specific enthalpy of steam at 540 °C and 13.5 MPa, the value of h_tp(540, 13.5).
#include <boilerfn/boilerfn.hpp>
#include <cstdio>

int main() {
    const double h = boilerfn::enthalpyTP(540.0, 13.5); // J/kg
    std::printf("h_tp(540, 13.5) = %.6f kJ/kg\n", h * 0.001);
    return 0;
}
