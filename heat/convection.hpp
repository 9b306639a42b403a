// Convective heat-transfer coefficients of a boiler's surfaces, in W/(m²·K): flue gas and
// air across tube banks, flue gas and water or steam along tubes. Temperatures in °C, velocities in
// m/s, lengths in m; r is the volume fraction of water vapour in the flue gas.
#pragma once

namespace boilerfn {

// Transport properties of a gas stream at one temperature.
struct GasProperties {
    double viscosity;    // kinematic, m²/s
    double prandtl;      // -
    double conductivity; // W/(m·K)
};

// Flue gas at tg with its water-vapour fraction r: the reference flue gas's properties times
// their corrections for r.
GasProperties fluegasProperties(double tg, double r);

// Air at tair.
GasProperties airProperties(double tair);

// Flue gas across an in-line bank of tubes of outer diameter dz with transverse pitch s1,
// longitudinal pitch s2 and z2 rows along the flow.
double alphaConvInline(double tg, double vel, double r, double dz, double s1, double s2, double z2);

// Flue gas across a staggered bank (same arguments as the in-line bank).
double alphaConvStaggered(double tg, double vel, double r, double dz, double s1, double s2,
                          double z2);

// Air at tair across a staggered bank.
double alphaConvStaggeredAir(double tair, double vel, double dz, double s1, double s2, double z2);

// Flue gas in longitudinal flow through tubes of inner diameter dw.
double alphaConvGasInTube(double tg, double vel, double r, double dw);

// Water or steam at t and p (MPa) in longitudinal flow through tubes of inner diameter dw.
double alphaConvWater(double t, double p, double vel, double dw);

} // namespace boilerfn
