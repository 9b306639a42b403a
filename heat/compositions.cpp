// The heat-exchange routines of a fuel given as a span (boilerfn/compositions.hpp): the
// length checked, then the pointer forms.
#include "boilerfn/compositions.hpp"
#include "combustion/compositions.hpp"

namespace boilerfn {

// The type of the last argument keeps the two forms apart: v is a plain pointer, so the inner call
// reaches the pointer form instead of recursing into this one.
double gasEmissivity(double tg, double f, double s, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return gasEmissivity(tg, f, s, v); });
}
double adiabaticTemperature(double f, double Q, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return adiabaticTemperature(f, Q, v); });
}
// Makes a single balance step from the assumed exit temperature tg, so the result equals tg only
// at the solution.
double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) {
        return furnaceExitTemperature(tg, f, Q, Bo, Fkp, s, Psi, M, v);
    });
}
// Here tg is just the starting point of the search for the temperature that the balance step
// returns unchanged, with a tolerance of 0.1 K.
double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) {
        return findFurnaceExitTemperature(tg, f, Q, Bo, Fkp, s, Psi, M, v);
    });
}
// The pointer form fixes the rotor at 7 gas and 4 air sectors, which with the 2 sealing sectors
// gives shares of 7/13 and 4/13.
double rotaryAirHeaterCoefficient(double tair, double tg, double fair, double f, double B,
                                  double Psi, double deff, double A, double FL,
                                  std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) {
        return rotaryAirHeaterCoefficient(tair, tg, fair, f, B, Psi, deff, A, FL, v);
    });
}

} // namespace boilerfn
