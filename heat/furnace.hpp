// Combustion temperatures of a furnace: the adiabatic temperature of the flue gas and its
// temperature at the furnace exit from the heat balance with radiation. Temperatures in °C,
// heat input Q in kJ per unit of fuel (kg, or m³ of a gaseous fuel); f is the excess-air
// ratio and fuel a fuel vector.
#pragma once

namespace boilerfn {

// Adiabatic temperature: the t with t · Cg(t) = Q, Cg the mean heat capacity of the flue gas
// from 0 °C to t, to 0.1 K; kUndefined for a Q above the largest t · Cg(t), which has none.
double adiabaticTemperature(double f, double Q, const double* fuel);

// Furnace exit temperature from the heat balance evaluated once at the assumed exit
// temperature tg. Bo is the fuel flow (kg/s or m³/s), Fkp the wall area in m², s the
// effective radiating thickness in m, Psi the thermal efficiency factor of the walls and M
// the furnace parameter.
double furnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                              double Psi, double M, const double* fuel);

// Furnace exit temperature consistent with its own heat balance, to 0.1 K, iterated from tg;
// kUndefined where the adiabatic temperature is.
double findFurnaceExitTemperature(double tg, double f, double Q, double Bo, double Fkp, double s,
                                  double Psi, double M, const double* fuel);

} // namespace boilerfn
