// Pressure difference over a vertical, uniformly heated evaporator tube panel in which water
// enters subcooled or wet and leaves as a steam-water mixture.
#pragma once

namespace boilerfn {

// Pressure difference in Pa between inlet and outlet (friction, local losses and static
// head) of n parallel tubes of inner diameter d (m), length l (m) and height H (m), carrying
// the water flow Dw (kg/s) that enters at the pressure P1 (MPa) with the enthalpy i1 (kJ/kg)
// and absorbs the heat Q (kW) uniformly over the height; ksi is the sum of local-loss
// coefficients, applied once in each section. The tube is split at the height where the
// water reaches saturation into a liquid section and a boiling section whose properties are
// those at its outlet dryness. l <= 0 or H <= 0 gives 0.0.
double twoPhaseDrop(double Dw, double P1, double i1, double n, double d, double l, double H,
                    double ksi, double Q);

} // namespace boilerfn
