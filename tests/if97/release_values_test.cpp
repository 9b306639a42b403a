// The values that the IAPWS releases publish for the verification of computer programs, as
// one table: each case names the release (IF97: IAPWS R7-97(2012); SR3: the supplementary
// release IAPWS SR3-03(2014) on the backward equations of region 3) and its table, the routine, its
// arguments and the value to the digits the table gives (T in K, p in MPa, ρ in kg/m³, h and u in
// kJ/kg, s, cp and cv in kJ/(kg·K), w in m/s, μ in μPa·s, λ in mW/(m·K)).
#include <gtest/gtest.h>

#include <cmath>

#include "steam/if97/boundary23.hpp"
#include "steam/if97/conductivity.hpp"
#include "steam/if97/region1.hpp"
#include "steam/if97/region1_backward.hpp"
#include "steam/if97/region2.hpp"
#include "steam/if97/region2_backward.hpp"
#include "steam/if97/region2_metastable.hpp"
#include "steam/if97/region3.hpp"
#include "steam/if97/region3_backward_ph.hpp"
#include "steam/if97/region3_backward_ps.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/region5.hpp"
#include "steam/if97/viscosity.hpp"

namespace boilerfn::if97 {
namespace {

using Q = Quantity;
using GibbsRegion = double (*)(Quantity, double, double);

// A quantity in the units of the releases' tables (kJ where the routines give J).
constexpr double releaseUnits(Quantity q, double value) {
    // Volume (m³/kg) and sound speed (m/s) carry no energy unit, so they read the same in the
    // routines and in the tables. Enthalpy, internal energy, entropy and the heat capacities come
    // in J and are divided by 1000: for region 1 at 300 K and 3 MPa an enthalpy of about
    // 115331.273 J/kg becomes 115.331273 kJ/kg. The scaling is the default branch, so a quantity
    // without joules in its unit has to be named in this condition.
    return q == Q::volume || q == Q::soundSpeed ? value : value * 1.0e-3;
}

// Region and quantity are template arguments, not call arguments, so that each instantiation is a
// plain function of two doubles and its address fits ReleaseCase::f. The routine receives the
// quantity first and then T and p, in the order in which the tables of regions 1, 2 and 5 and of
// the metastable vapour list them. Any further routine with the GibbsRegion signature can be put
// through the same template.
template <GibbsRegion Region, Quantity q> double at(double T, double p) {
    return releaseUnits(q, Region(q, T, p));
}

// Region 3 is a function of density and temperature, not of temperature and pressure, and density
// comes first here. The row 500, 650 therefore means ρ = 500 kg/m³ and T = 650 K. Both are plain
// doubles, so a swapped pair would still compile and would only show as a wrong value. For that
// row a cp of about 13893.5717 J/(kg·K) is returned as 13.8935717.
template <Quantity q> double region3At(double rho, double T) {
    return releaseUnits(q, region3(q, rho, T));
}

// Pressure is a result in region 3, not an argument, and it is not read through a Quantity here
// but from the p member of what region3Pressure returns. It is already in MPa, as in Table 33, so
// it does not pass through releaseUnits: ρ = 500 and T = 650 must give 25.5837018 directly.
double region3P(double rho, double T) {
    return region3Pressure(rho, T).p;
}

// The unnamed second parameter is ignored. It gives an equation of one variable the two-argument
// type that the table stores, and the rows for such equations put 0 in that place. No unit
// changes: 623.15 K goes in and 16.5291643 MPa is expected back.
double b23Pressure(double T, double) {
    return boundary23Pressure(T);
}
// This is the B23 equation solved for temperature. Its row uses the same point as the row of
// b23Pressure with argument and result exchanged, 16.5291643 MPa giving 623.15 K. Each direction
// is still compared with the published number and not with the result of the other, so an error
// shared by both cannot cancel out.
double b23Temperature(double p, double) {
    return boundary23Temperature(p);
}
// Kelvin in and MPa out, both as in Table 35. The results run from 0.00353658941 MPa at 300 K to
// 12.3443146 MPa at 600 K, which is one reason why the comparison is relative: a fixed absolute
// margin fit for the largest would say little about the smallest.
double saturationP(double T, double) {
    return saturationPressure(T);
}
// Here the argument x of the row is a pressure in MPa and the result a temperature in K, the
// reverse of saturationP: 0.1 MPa must give 372.755919 K. The unused second argument is again 0 in
// the rows.
double saturationT(double p, double) {
    return saturationTemperature(p);
}
// Only the argument needs converting. The row holds h in kJ/kg as the release prints it, while the
// routine takes J/kg, so 3516.004323 is passed on as 3516004.323; the pressure that returns, 100
// MPa, is already in the unit of the table.
double b2bcPressure(double h, double) {
    return boundary2bcPressure(h * 1.0e3);
}
// In this direction the enthalpy is the result, so the factor is applied after the call and is
// 1.0e-3 instead of 1.0e3. The pressure argument passes unchanged: 100 MPa must lead back to
// 3516.004323 kJ/kg, the argument of the p2bc(h) row.
double b2bcEnthalpy(double p, double) {
    return boundary2bcEnthalpy(p) * 1.0e-3;
}
// The conversion is as in b2bcEnthalpy: p goes in as MPa and the J/kg that come back are reduced
// to kJ/kg. At 25 MPa the routine has to return about 2095936.454 J/kg for the row to match its
// 2095.936454.
double b3abEnthalpy(double p, double) {
    return boundary3abEnthalpy(p) * 1.0e-3;
}
template <double (*Backward)(double, double)> double kilo(double p, double hs) {
    return Backward(p, hs * 1.0e3);
}

// The arguments change places: the rows list T and then ρ, as the release does, but viscosity
// takes the density first. Without the exchange the row 298.15, 998 would be evaluated at 998 K
// and 298.15 kg/m³. The factor turns Pa·s into μPa·s, so 8.897351e-4 becomes 889.7351.
double viscosityMicro(double T, double rho) {
    return viscosity(rho, T) * 1.0e6;
}
// Temperature and density are exchanged as in viscosityMicro, and W/(m·K) become mW/(m·K). Two of
// the rows have ρ = 0, which is a real argument here and not a filler. The routine must therefore
// return a finite value at zero density, for example 18.4341883 mW/(m·K) at 298.15 K.
double backgroundMilli(double T, double rho) {
    return backgroundConductivity(rho, T) * 1.0e3;
}

// A value to the digits its table gives: nine significant digits, so half a unit of the
// ninth, unless a case gives fewer.
constexpr double kNineDigits = 6e-9;
// For the viscosity table, whose smaller values are printed with eight digits. The smallest,
// 14.538324, has half a unit of its last digit equal to 5e-7, which is 3.4e-8 of the value and so
// just inside this bound. The nine-digit bound of 6e-9 would allow only about 9e-8 there, less
// than the rounding of the printed number itself.
constexpr double kEightDigits = 4e-8;

// One row of the table: what to call, with which arguments, and what must come out. Because every
// routine is reduced to the same function type, equations of one or two variables, with different
// units and argument orders, can stand in a single array and be checked by a single loop. It is an
// aggregate, so the order of its members is the order of the columns in the rows.
struct ReleaseCase {
    // Used only in the failure message, as is the routine name below; neither selects what is
    // called.
    const char* table; // the release and its table
    // The name of the equation in the release, which can be finer than the function called. T2a(p,
    // h), T2b(p, h) and T2c(p, h) all go to region2TemperaturePH, which gets no hint of the
    // subregion and has to reach the right one from p and h alone.
    const char* routine;
    // A plain function pointer, so a routine with another signature or other units needs a wrapper
    // such as those above. The wrapper is also the place for unit changes, since the test compares
    // its result directly with the expected value.
    double (*f)(double, double);
    // The first argument in the order of the wrapper, so its meaning changes from row to row: T
    // for regions 1, 2 and 5 and for the transport properties, ρ for region 3, p for the backward
    // equations in (p, h) and (p, s).
    double x;
    // The second argument, ignored by the wrappers of one-variable equations, whose rows hold 0.
    double y;
    // In the units of the release, written mostly as the tables print it, with a fraction and a
    // power of ten: 0.100215168e-2 is a volume of 0.00100215168 m³/kg.
    double expected;
    // Multiplied by the magnitude of the expected value before use, so 0.00100215168 may be missed
    // by about 6.0e-12 and 5219.76855 by about 3.1e-5. It stands last with a default so that rows
    // can leave it out. An expected value of zero would leave no margin at all, and a row with one
    // would need another kind of check.
    double tolerance = kNineDigits; // relative
};

// The ten-digit values of SR3 are held to the nine-digit default too, so their last digit is not
// decisive: for 629.3083892 K the margin is about 3.8e-6 K. Whole numbers such as 300 may stand
// for the double members because they are constants that a double represents exactly; a brace
// initializer would reject an int variable there. A new row needs only a wrapper of the right
// type, as the loop below takes in the whole array.
const ReleaseCase kCases[] = {
  // IF97 Table 5: region 1 at (T, p).
    {   "IF97 Table 5",              "v1",                   at<region1,         Q::volume>,  300,               3, 0.100215168e-2},
    {   "IF97 Table 5",              "h1",                   at<region1,       Q::enthalpy>,  300,               3,  0.115331273e3},
    {   "IF97 Table 5",              "u1",                   at<region1, Q::internalEnergy>,  300,               3,  0.112324818e3},
    {   "IF97 Table 5",              "s1",                   at<region1,        Q::entropy>,  300,               3,    0.392294792},
    {   "IF97 Table 5",             "cp1",                   at<region1,             Q::cp>,  300,               3,  0.417301218e1},
    {   "IF97 Table 5",              "w1",                   at<region1,     Q::soundSpeed>,  300,               3,  0.150773921e4},
    {   "IF97 Table 5",              "v1",                   at<region1,         Q::volume>,  300,              80, 0.971180894e-3},
    {   "IF97 Table 5",              "h1",                   at<region1,       Q::enthalpy>,  300,              80,  0.184142828e3},
    {   "IF97 Table 5",              "u1",                   at<region1, Q::internalEnergy>,  300,              80,  0.106448356e3},
    {   "IF97 Table 5",              "s1",                   at<region1,        Q::entropy>,  300,              80,    0.368563852},
    {   "IF97 Table 5",             "cp1",                   at<region1,             Q::cp>,  300,              80,  0.401008987e1},
    {   "IF97 Table 5",              "w1",                   at<region1,     Q::soundSpeed>,  300,              80,  0.163469054e4},
    {   "IF97 Table 5",              "v1",                   at<region1,         Q::volume>,  500,               3, 0.120241800e-2},
    {   "IF97 Table 5",              "h1",                   at<region1,       Q::enthalpy>,  500,               3,  0.975542239e3},
    {   "IF97 Table 5",              "u1",                   at<region1, Q::internalEnergy>,  500,               3,  0.971934985e3},
    {   "IF97 Table 5",              "s1",                   at<region1,        Q::entropy>,  500,               3,  0.258041912e1},
    {   "IF97 Table 5",             "cp1",                   at<region1,             Q::cp>,  500,               3,  0.465580682e1},
    {   "IF97 Table 5",              "w1",                   at<region1,     Q::soundSpeed>,  500,               3,  0.124071337e4},
 // IF97 Table 7: T1(p, h); Table 9: T1(p, s).
    {   "IF97 Table 7",        "T1(p, h)",   kilo<region1TemperaturePH>,                  3,  500,   0.391798509e3               },
    {   "IF97 Table 7",        "T1(p, h)",   kilo<region1TemperaturePH>,                 80,  500,   0.378108626e3               },
    {   "IF97 Table 7",        "T1(p, h)",   kilo<region1TemperaturePH>,                 80, 1500,   0.611041229e3               },
    {   "IF97 Table 9",        "T1(p, s)",   kilo<region1TemperaturePS>,                  3,  0.5,   0.307842258e3               },
    {   "IF97 Table 9",        "T1(p, s)",   kilo<region1TemperaturePS>,                 80,  0.5,   0.309979785e3               },
    {   "IF97 Table 9",        "T1(p, s)",   kilo<region1TemperaturePS>,                 80,    3,   0.565899909e3               },
 // IF97 Table 15: region 2 at (T, p).
    {  "IF97 Table 15",              "v2",                   at<region2,         Q::volume>,  300,          0.0035,  0.394913866e2},
    {  "IF97 Table 15",              "h2",                   at<region2,       Q::enthalpy>,  300,          0.0035,  0.254991145e4},
    {  "IF97 Table 15",              "u2",                   at<region2, Q::internalEnergy>,  300,          0.0035,  0.241169160e4},
    {  "IF97 Table 15",              "s2",                   at<region2,        Q::entropy>,  300,          0.0035,  0.852238967e1},
    {  "IF97 Table 15",             "cp2",                   at<region2,             Q::cp>,  300,          0.0035,  0.191300162e1},
    {  "IF97 Table 15",              "w2",                   at<region2,     Q::soundSpeed>,  300,          0.0035,  0.427920172e3},
    {  "IF97 Table 15",              "v2",                   at<region2,         Q::volume>,  700,          0.0035,  0.923015898e2},
    {  "IF97 Table 15",              "h2",                   at<region2,       Q::enthalpy>,  700,          0.0035,  0.333568375e4},
    {  "IF97 Table 15",              "u2",                   at<region2, Q::internalEnergy>,  700,          0.0035,  0.301262819e4},
    {  "IF97 Table 15",              "s2",                   at<region2,        Q::entropy>,  700,          0.0035,  0.101749996e2},
    {  "IF97 Table 15",             "cp2",                   at<region2,             Q::cp>,  700,          0.0035,  0.208141274e1},
    {  "IF97 Table 15",              "w2",                   at<region2,     Q::soundSpeed>,  700,          0.0035,  0.644289068e3},
    {  "IF97 Table 15",              "v2",                   at<region2,         Q::volume>,  700,              30, 0.542946619e-2},
    {  "IF97 Table 15",              "h2",                   at<region2,       Q::enthalpy>,  700,              30,  0.263149474e4},
    {  "IF97 Table 15",              "u2",                   at<region2, Q::internalEnergy>,  700,              30,  0.246861076e4},
    {  "IF97 Table 15",              "s2",                   at<region2,        Q::entropy>,  700,              30,  0.517540298e1},
    {  "IF97 Table 15",             "cp2",                   at<region2,             Q::cp>,  700,              30,  0.103505092e2},
    {  "IF97 Table 15",              "w2",                   at<region2,     Q::soundSpeed>,  700,              30,  0.480386523e3},
 // IF97 Table 18: the metastable-vapour equation at (T, p).
    {  "IF97 Table 18",             "v2m",          at<metastableVapour,         Q::volume>,  450,               1,    0.192516540},
    {  "IF97 Table 18",             "h2m",          at<metastableVapour,       Q::enthalpy>,  450,               1,  0.276881115e4},
    {  "IF97 Table 18",             "u2m",          at<metastableVapour, Q::internalEnergy>,  450,               1,  0.257629461e4},
    {  "IF97 Table 18",             "s2m",          at<metastableVapour,        Q::entropy>,  450,               1,  0.656660377e1},
    {  "IF97 Table 18",            "cp2m",          at<metastableVapour,             Q::cp>,  450,               1,  0.276349265e1},
    {  "IF97 Table 18",             "w2m",          at<metastableVapour,     Q::soundSpeed>,  450,               1,  0.498408101e3},
    {  "IF97 Table 18",             "v2m",          at<metastableVapour,         Q::volume>,  440,               1,    0.186212297},
    {  "IF97 Table 18",             "h2m",          at<metastableVapour,       Q::enthalpy>,  440,               1,  0.274015123e4},
    {  "IF97 Table 18",             "u2m",          at<metastableVapour, Q::internalEnergy>,  440,               1,  0.255393894e4},
    {  "IF97 Table 18",             "s2m",          at<metastableVapour,        Q::entropy>,  440,               1,  0.650218759e1},
    {  "IF97 Table 18",            "cp2m",          at<metastableVapour,             Q::cp>,  440,               1,  0.298166443e1},
    {  "IF97 Table 18",             "w2m",          at<metastableVapour,     Q::soundSpeed>,  440,               1,  0.489363295e3},
    {  "IF97 Table 18",             "v2m",          at<metastableVapour,         Q::volume>,  450,             1.5,    0.121685206},
    {  "IF97 Table 18",             "h2m",          at<metastableVapour,       Q::enthalpy>,  450,             1.5,  0.272134539e4},
    {  "IF97 Table 18",             "u2m",          at<metastableVapour, Q::internalEnergy>,  450,             1.5,  0.253881758e4},
    {  "IF97 Table 18",             "s2m",          at<metastableVapour,        Q::entropy>,  450,             1.5,  0.629170440e1},
    {  "IF97 Table 18",            "cp2m",          at<metastableVapour,             Q::cp>,  450,             1.5,  0.362795578e1},
    {  "IF97 Table 18",             "w2m",          at<metastableVapour,     Q::soundSpeed>,  450,             1.5,  0.481941819e3},
 // IF97 Section 6.3.1: the B2bc equation; Table 24: T2(p, h); Table 29: T2(p, s).
    {"IF97 Sec. 6.3.1",         "p2bc(h)",                 b2bcPressure,     0.3516004323e4,    0,  0.1000000000e3               },
    {"IF97 Sec. 6.3.1",         "h2bc(p)",                 b2bcEnthalpy,     0.1000000000e3,    0,  0.3516004323e4               },
    {  "IF97 Table 24",       "T2a(p, h)",   kilo<region2TemperaturePH>,              0.001, 3000,   0.534433241e3               },
    {  "IF97 Table 24",       "T2a(p, h)",   kilo<region2TemperaturePH>,                  3, 3000,   0.575373370e3               },
    {  "IF97 Table 24",       "T2a(p, h)",   kilo<region2TemperaturePH>,                  3, 4000,   0.101077577e4               },
    {  "IF97 Table 24",       "T2b(p, h)",   kilo<region2TemperaturePH>,                  5, 3500,   0.801299102e3               },
    {  "IF97 Table 24",       "T2b(p, h)",   kilo<region2TemperaturePH>,                  5, 4000,   0.101531583e4               },
    {  "IF97 Table 24",       "T2b(p, h)",   kilo<region2TemperaturePH>,                 25, 3500,   0.875279054e3               },
    {  "IF97 Table 24",       "T2c(p, h)",   kilo<region2TemperaturePH>,                 40, 2700,   0.743056411e3               },
    {  "IF97 Table 24",       "T2c(p, h)",   kilo<region2TemperaturePH>,                 60, 2700,   0.791137067e3               },
    {  "IF97 Table 24",       "T2c(p, h)",   kilo<region2TemperaturePH>,                 60, 3200,   0.882756860e3               },
    {  "IF97 Table 29",       "T2a(p, s)",   kilo<region2TemperaturePS>,                0.1,  7.5,   0.399517097e3               },
    {  "IF97 Table 29",       "T2a(p, s)",   kilo<region2TemperaturePS>,                0.1,    8,   0.514127081e3               },
    {  "IF97 Table 29",       "T2a(p, s)",   kilo<region2TemperaturePS>,                2.5,    8,   0.103984917e4               },
    {  "IF97 Table 29",       "T2b(p, s)",   kilo<region2TemperaturePS>,                  8,    6,   0.600484040e3               },
    {  "IF97 Table 29",       "T2b(p, s)",   kilo<region2TemperaturePS>,                  8,  7.5,   0.106495556e4               },
    {  "IF97 Table 29",       "T2b(p, s)",   kilo<region2TemperaturePS>,                 90,    6,   0.103801126e4               },
    {  "IF97 Table 29",       "T2c(p, s)",   kilo<region2TemperaturePS>,                 20, 5.75,   0.697992849e3               },
    {  "IF97 Table 29",       "T2c(p, s)",   kilo<region2TemperaturePS>,                 80, 5.25,   0.854011484e3               },
    {  "IF97 Table 29",       "T2c(p, s)",   kilo<region2TemperaturePS>,                 80, 5.75,   0.949017998e3               },
 // IF97 Table 33: region 3 at (ρ, T).
    {  "IF97 Table 33",              "p3",                     region3P,                500,  650,   0.255837018e2               },
    {  "IF97 Table 33",              "h3",       region3At<Q::enthalpy>,                500,  650,   0.186343019e4               },
    {  "IF97 Table 33",              "u3", region3At<Q::internalEnergy>,                500,  650,   0.181226279e4               },
    {  "IF97 Table 33",              "s3",        region3At<Q::entropy>,                500,  650,   0.405427273e1               },
    {  "IF97 Table 33",             "cp3",             region3At<Q::cp>,                500,  650,   0.138935717e2               },
    {  "IF97 Table 33",              "w3",     region3At<Q::soundSpeed>,                500,  650,   0.502005554e3               },
    {  "IF97 Table 33",              "p3",                     region3P,                200,  650,   0.222930643e2               },
    {  "IF97 Table 33",              "h3",       region3At<Q::enthalpy>,                200,  650,   0.237512401e4               },
    {  "IF97 Table 33",              "u3", region3At<Q::internalEnergy>,                200,  650,   0.226365868e4               },
    {  "IF97 Table 33",              "s3",        region3At<Q::entropy>,                200,  650,   0.485438792e1               },
    {  "IF97 Table 33",             "cp3",             region3At<Q::cp>,                200,  650,   0.446579342e2               },
    {  "IF97 Table 33",              "w3",     region3At<Q::soundSpeed>,                200,  650,   0.383444594e3               },
    {  "IF97 Table 33",              "p3",                     region3P,                500,  750,   0.783095639e2               },
    {  "IF97 Table 33",              "h3",       region3At<Q::enthalpy>,                500,  750,   0.225868845e4               },
    {  "IF97 Table 33",              "u3", region3At<Q::internalEnergy>,                500,  750,   0.210206932e4               },
    {  "IF97 Table 33",              "s3",        region3At<Q::entropy>,                500,  750,   0.446971906e1               },
    {  "IF97 Table 33",             "cp3",             region3At<Q::cp>,                500,  750,   0.634165359e1               },
    {  "IF97 Table 33",              "w3",     region3At<Q::soundSpeed>,                500,  750,   0.760696041e3               },
 // IF97 Section 4: the B23 equation; Tables 35 and 36: the saturation line.
    {    "IF97 Sec. 4",        "p_B23(T)",                  b23Pressure,          0.62315e3,    0,   0.165291643e2               },
    {    "IF97 Sec. 4",        "T_B23(p)",               b23Temperature,      0.165291643e2,    0,       0.62315e3               },
    {  "IF97 Table 35",           "ps(T)",                  saturationP,                300,    0,  0.353658941e-2               },
    {  "IF97 Table 35",           "ps(T)",                  saturationP,                500,    0,   0.263889776e1               },
    {  "IF97 Table 35",           "ps(T)",                  saturationP,                600,    0,   0.123443146e2               },
    {  "IF97 Table 36",           "Ts(p)",                  saturationT,                0.1,    0,   0.372755919e3               },
    {  "IF97 Table 36",           "Ts(p)",                  saturationT,                  1,    0,   0.453035632e3               },
    {  "IF97 Table 36",           "Ts(p)",                  saturationT,                 10,    0,   0.584149488e3               },
 // IF97 Table 42: region 5 at (T, p).
    {  "IF97 Table 42",              "v5",                   at<region5,         Q::volume>, 1500,             0.5,  0.138455090e1},
    {  "IF97 Table 42",              "h5",                   at<region5,       Q::enthalpy>, 1500,             0.5,  0.521976855e4},
    {  "IF97 Table 42",              "u5",                   at<region5, Q::internalEnergy>, 1500,             0.5,  0.452749310e4},
    {  "IF97 Table 42",              "s5",                   at<region5,        Q::entropy>, 1500,             0.5,  0.965408875e1},
    {  "IF97 Table 42",             "cp5",                   at<region5,             Q::cp>, 1500,             0.5,  0.261609445e1},
    {  "IF97 Table 42",              "w5",                   at<region5,     Q::soundSpeed>, 1500,             0.5,  0.917068690e3},
    {  "IF97 Table 42",              "v5",                   at<region5,         Q::volume>, 1500,              30, 0.230761299e-1},
    {  "IF97 Table 42",              "h5",                   at<region5,       Q::enthalpy>, 1500,              30,  0.516723514e4},
    {  "IF97 Table 42",              "u5",                   at<region5, Q::internalEnergy>, 1500,              30,  0.447495124e4},
    {  "IF97 Table 42",              "s5",                   at<region5,        Q::entropy>, 1500,              30,  0.772970133e1},
    {  "IF97 Table 42",             "cp5",                   at<region5,             Q::cp>, 1500,              30,  0.272724317e1},
    {  "IF97 Table 42",              "w5",                   at<region5,     Q::soundSpeed>, 1500,              30,  0.928548002e3},
    {  "IF97 Table 42",              "v5",                   at<region5,         Q::volume>, 2000,              30, 0.311385219e-1},
    {  "IF97 Table 42",              "h5",                   at<region5,       Q::enthalpy>, 2000,              30,  0.657122604e4},
    {  "IF97 Table 42",              "u5",                   at<region5, Q::internalEnergy>, 2000,              30,  0.563707038e4},
    {  "IF97 Table 42",              "s5",                   at<region5,        Q::entropy>, 2000,              30,  0.853640523e1},
    {  "IF97 Table 42",             "cp5",                   at<region5,             Q::cp>, 2000,              30,  0.288569882e1},
    {  "IF97 Table 42",              "w5",                   at<region5,     Q::soundSpeed>, 2000,              30,  0.106736948e4},
 // SR3-03(2014), Section 3.1: h3ab(p); Tables 5 and 8: T3(p, h) and v3(p, h).
    {   "SR3 Sec. 3.1",         "h3ab(p)",                 b3abEnthalpy,                 25,    0,  0.2095936454e4               },
    {    "SR3 Table 5",       "T3a(p, h)",   kilo<region3TemperaturePH>,                 20, 1700,  0.6293083892e3               },
    {    "SR3 Table 5",       "T3a(p, h)",   kilo<region3TemperaturePH>,                 50, 2000,  0.6905718338e3               },
    {    "SR3 Table 5",       "T3a(p, h)",   kilo<region3TemperaturePH>,                100, 2100,  0.7336163014e3               },
    {    "SR3 Table 5",       "T3b(p, h)",   kilo<region3TemperaturePH>,                 20, 2500,  0.6418418053e3               },
    {    "SR3 Table 5",       "T3b(p, h)",   kilo<region3TemperaturePH>,                 50, 2400,  0.7351848618e3               },
    {    "SR3 Table 5",       "T3b(p, h)",   kilo<region3TemperaturePH>,                100, 2700,  0.8420460876e3               },
    {    "SR3 Table 8",       "v3a(p, h)",        kilo<region3VolumePH>,                 20, 1700, 0.1749903962e-2               },
    {    "SR3 Table 8",       "v3a(p, h)",        kilo<region3VolumePH>,                 50, 2000, 0.1908139035e-2               },
    {    "SR3 Table 8",       "v3a(p, h)",        kilo<region3VolumePH>,                100, 2100, 0.1676229776e-2               },
    {    "SR3 Table 8",       "v3b(p, h)",        kilo<region3VolumePH>,                 20, 2500, 0.6670547043e-2               },
    {    "SR3 Table 8",       "v3b(p, h)",        kilo<region3VolumePH>,                 50, 2400, 0.2801244590e-2               },
    {    "SR3 Table 8",       "v3b(p, h)",        kilo<region3VolumePH>,                100, 2700, 0.2404234998e-2               },
 // SR3-03(2014), Tables 12 and 15: T3(p, s) and v3(p, s).
    {   "SR3 Table 12",       "T3a(p, s)",   kilo<region3TemperaturePS>,                 20,  3.8,  0.6282959869e3               },
    {   "SR3 Table 12",       "T3a(p, s)",   kilo<region3TemperaturePS>,                 50,  3.6,  0.6297158726e3               },
    {   "SR3 Table 12",       "T3a(p, s)",   kilo<region3TemperaturePS>,                100,  4.0,  0.7056880237e3               },
    {   "SR3 Table 12",       "T3b(p, s)",   kilo<region3TemperaturePS>,                 20,  5.0,  0.6401176443e3               },
    {   "SR3 Table 12",       "T3b(p, s)",   kilo<region3TemperaturePS>,                 50,  4.5,  0.7163687517e3               },
    {   "SR3 Table 12",       "T3b(p, s)",   kilo<region3TemperaturePS>,                100,  5.0,  0.8474332825e3               },
    {   "SR3 Table 15",       "v3a(p, s)",        kilo<region3VolumePS>,                 20,  3.8, 0.1733791463e-2               },
    {   "SR3 Table 15",       "v3a(p, s)",        kilo<region3VolumePS>,                 50,  3.6, 0.1469680170e-2               },
    {   "SR3 Table 15",       "v3a(p, s)",        kilo<region3VolumePS>,                100,  4.0, 0.1555893131e-2               },
    {   "SR3 Table 15",       "v3b(p, s)",        kilo<region3VolumePS>,                 20,  5.0, 0.6262101987e-2               },
    {   "SR3 Table 15",       "v3b(p, s)",        kilo<region3VolumePS>,                 50,  4.5, 0.2332634294e-2               },
    {   "SR3 Table 15",       "v3b(p, s)",        kilo<region3VolumePS>,                100,  5.0, 0.2449610757e-2               },
 // IAPWS R12-08 Table 4: the viscosity at (T, ρ) with μ̄₂ = 1, μPa·s.
    { "R12-08 Table 4",              "mu",               viscosityMicro,             298.15,  998,      889.735100,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             298.15, 1200,     1437.649467,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             373.15, 1000,      307.883622,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             433.15,    1,       14.538324,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             433.15, 1000,      217.685358,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             873.15,    1,       32.619287,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             873.15,  100,       35.802262,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,             873.15,  600,       77.430195,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,            1173.15,    1,       44.217245,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,            1173.15,  100,       47.640433,   kEightDigits},
    { "R12-08 Table 4",              "mu",               viscosityMicro,            1173.15,  400,       64.154608,   kEightDigits},
 // IAPWS R15-11 Table 4: the conductivity at (T, ρ) without its critical enhancement,
  // mW/(m·K).
    { "R15-11 Table 4", "lambda0 lambda1",              backgroundMilli,             298.15,    0,      18.4341883               },
    { "R15-11 Table 4", "lambda0 lambda1",              backgroundMilli,             298.15,  998,      607.712868               },
    { "R15-11 Table 4", "lambda0 lambda1",              backgroundMilli,             298.15, 1200,      799.038144               },
    { "R15-11 Table 4", "lambda0 lambda1",              backgroundMilli,             873.15,    0,      79.1034659               },
};

// All rows run in one test, with EXPECT_NEAR and not an ASSERT, so a row that misses its value is
// reported and the loop goes on. One run thus shows whether a single coefficient or a whole
// equation is off.
TEST(ReleaseValues, EveryTableOfTheReleases) {
    for (const ReleaseCase& c : kCases) {
        // The wrapper has already brought the result to the units of the release, so nothing may
        // be scaled again here.
        const double value = c.f(c.x, c.y);
        // The third argument of EXPECT_NEAR is an absolute margin, so the relative tolerance is
        // scaled by the expected value; std::abs would keep the margin positive for a negative
        // one. A routine that returns NaN fails the row, since no comparison with NaN holds. The
        // message joins the labels and arguments, for example "IF97 Table 5: v1(300, 3)", because
        // the line number of the check is the same for every row.
        EXPECT_NEAR(value, c.expected, c.tolerance * std::abs(c.expected))
            << c.table << ": " << c.routine << "(" << c.x << ", " << c.y << ")";
    }
}

} // namespace
} // namespace boilerfn::if97
