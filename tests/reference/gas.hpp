// Reference values of the air and flue-gas functions, typed once for the routine-level tests
// and the tables of the user functions; kinematic viscosities in m²/s, conductivities in
// W/(m·K), mean specific heats in kJ/(kg·K) and the enthalpy of air in kJ/kg, as the user
// functions show them.
//
// Source: the published reference values of the gas user functions at 0, 100 and 1000 °C
// (the temperature fits to the digits they are given, their last digit within 1e-10
// relative; the water-vapour corrections to eleven decimals; the mean specific heats to nine
// significant digits, tolerance::kNineDigits).
#pragma once

namespace boilerfn::reference {

// A fit of the temperature t in °C alone, by the name of its user function.
struct TemperatureFit {
    const char* function;
    double t;
    double value;
};
inline constexpr TemperatureFit kGasTemperatureFits[] = {
    {  "ViscAir",    0.0,     1.3334426e-05},
    {  "ViscAir",  100.0, 2.30487903002e-05},
    {  "ViscAir", 1000.0,    0.000180739973},
    {  "ViscGas",    0.0,      1.222359e-05},
    {  "ViscGas", 1000.0,   0.0001668178599},
    {"LambdaAir",    0.0,    0.024480553381},
    {"LambdaAir",  100.0,   0.0317049873913},
    {"LambdaGas",    0.0,    0.022842330647},
    {"LambdaGas", 1000.0,   0.1090234872076},
    {    "PrAir",    0.0,              0.69},
    {    "PrAir", 1000.0,            0.7173},
    {    "PrGas",    0.0,             0.763},
    {    "PrGas",  100.0,     0.66853534179},
    {    "PrGas", 1000.0,           0.57919},
};

// The water-vapour corrections at the vapour fraction r (MPr takes r alone).
struct VapourCorrection {
    const char* function;
    double t;
    double r;
    double value;
};
inline constexpr VapourCorrection kVapourCorrections[] = {
    {    "MPr",    0.0, 0.11, 1.00003435955},
    {    "MPr",    0.0,  0.2, 1.05539452985},
    {"MLambda",    0.0, 0.11, 0.99841017350},
    {"MLambda", 1000.0,  0.2, 1.06287147358},
    {  "MVisc",    0.0, 0.11, 0.99443913289},
    {  "MVisc", 1000.0, 0.05, 0.97315550601},
};

// Mean specific heats from 0 °C to t of the gases, of moist air and of ash, and the enthalpy
// of air.
struct MeanHeatCapacity {
    double t;
    double co2, n2, o2, h2o, air, ash, airEnthalpy;
};
inline constexpr MeanHeatCapacity kMeanHeatCapacities[] = {
    {   0.0, 1.61305977, 1.29775514, 1.30359283, 1.49079369, 1.32298283, 0.73949634,        0.0},
    { 100.0, 1.71351711, 1.30001547, 1.32409136, 1.50336613, 1.32927560, 0.80361966,  132.92756},
    {1000.0, 2.23347157, 1.39194047, 1.47700482, 1.71626356, 1.43743583, 0.98282846, 1437.43583},
};

} // namespace boilerfn::reference
