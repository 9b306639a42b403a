// Reference values of the water and steam functions, typed once for the routine-level tests
// and the tables of the user functions. Units of the user functions: t in °C, p in MPa, v in
// m³/kg, h in kJ/kg, s and cp in kJ/(kg·K), mu in Pa·s, lambda in W/(m·K). Every value is
// given to ten significant digits (tolerance::kTenDigits).
//
// Source: the published reference values of the water and steam user functions, the
// double-precision evaluations of the formulation's equations at these states: the saturation
// line, the six (t, p) states with their viscosity and conductivity, and the saturated table.
#pragma once

namespace boilerfn::reference {

struct SaturationPressure {
    double t;
    double p;
};
inline constexpr SaturationPressure kSaturationPressures[] = {
    {  0.01, 0.0006111905994},
    { 100.0,    0.1013245216},
    {374.12,     22.11547728},
};

struct SaturationTemperature {
    double p;
    double t;
};
inline constexpr SaturationTemperature kSaturationTemperatures[] = {
    { 0.101325,   100.0013333},
    {   22.115,   374.1371382},
    {0.0006112, 0.01567284705},
};

// Compressed liquid, steam, dense fluid (region 32) and hot steam.
struct StateTP {
    double t;
    double p;
    double h;
    double v;
    double s;
    double cp;
    double mu;
    double lambda;
};
inline constexpr StateTP kStatesTP[] = {
    { 20, 0.101325, 83.95480396, 0.001001679528, 0.2962770769, 4.181841058,  0.001002899451,
     0.5985430476                                                                                        },
    {100,        1, 419.7387403, 0.001043235963,  1.306163861, 4.213629969, 0.0002824487056, 0.6793091217},
    {300,       10, 1343.708142, 0.001397845022,  3.249413161, 5.703248909, 8.639724657e-05, 0.5507691393},
    {540,     13.5, 3437.999288,  0.02529291908,  6.552345836,  2.65498252, 3.084056966e-05,
     0.08364003574                                                                                       },
    {360,       25, 1701.347357, 0.001697540853,  3.803684458, 8.073664504,  6.79524672e-05, 0.4566594042},
    {700,       50, 3609.193494, 0.007722991899,  6.212467081, 3.277529854, 4.178270656e-05,  0.150855906},
};

// Saturated liquid (1) and vapour (2) at t.
struct SaturatedState {
    double t;
    double h1, h2;
    double v1, v2;
    double s1, s2;
    double cp1, cp2;
    double mu1, mu2;
    double lambda1;
};
inline constexpr SaturatedState kSaturatedStates[] = {
    { 20, 83.86165435, 2537.705428, 0.001001724687,    57.83206989, 0.2962975683, 8.667420846,
     4.182195143, 1.874536262,  0.001002937845, 9.726862439e-06, 0.5984980494},
    {100, 419.0647825, 2676.327831, 0.001043708162,    1.673861421,  1.306870775, 7.356425387,
     4.21559228, 2.033640646, 0.0002822048303, 1.227554591e-05,  0.678803869 },
    {200, 852.3800421, 2791.405145, 0.001156496256,   0.1271375214,  2.330679664, 6.428890323,
     4.496726506, 2.882311026, 0.0001336083564, 1.577739679e-05, 0.6633215643},
    {300, 1345.399568, 2748.516177, 0.001404062028,  0.02161949077,  3.255806614, 5.703901656,
     5.77156953, 6.137847081, 8.582329365e-05, 1.973553578e-05, 0.5475092566 },
    {350, 1672.922559, 2566.072023, 0.001740709929, 0.008822080105,  3.781575072,  5.21495029,
     10.05554258, 15.88097391, 6.568386663e-05, 2.372059251e-05, 0.4449175965},
    {370, 1896.235091, 2335.668433, 0.002230580809,  0.00495827586,  4.119819543, 4.803082723,
     50.5868354, 102.8252492, 5.144207424e-05, 2.935230613e-05, 0.4184996894 },
};

} // namespace boilerfn::reference
