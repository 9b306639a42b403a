// Overall heat-transfer coefficient of a regenerative rotary air heater, in W/(m²·K).
#pragma once

namespace boilerfn {

// Coefficient of an air heater with mean air temperature tair and mean gas temperature tg
// (°C): air at fair times the theoretical air, flue gas of excess-air ratio f, fuel flow B
// (kg/s or m³/s), the factor Psi on the coefficient, nGas and nAir of the rotor's
// nGas + nAir + 2 sectors open to gas and air, heating elements of equivalent diameter deff
// in m with the coefficient A of their correlation, and the free flow area FL in m² of the
// rotor.
double airHeaterCoefficient(double tair, double tg, double fair, double f, double B, double Psi,
                            double nGas, double nAir, double deff, double A, double FL,
                            const double* fuel);

// The coefficient of the usual rotor of 13 sectors, 7 on the gas side and 4 on the air side.
double rotaryAirHeaterCoefficient(double tair, double tg, double fair, double f, double B,
                                  double Psi, double deff, double A, double FL, const double* fuel);

} // namespace boilerfn
