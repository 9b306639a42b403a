// The user functions in catalogue order. This table is the one place that lists them.
#include "host/catalogue.hpp"

#include <cstring>

#include "combustion/biomass.hpp"
#include "combustion/coal_gas.hpp"
#include "combustion/fuel_model.hpp"
#include "gas/mean_heat_capacity.hpp"
#include "gas/transport.hpp"
#include "heat/air_heater.hpp"
#include "heat/convection.hpp"
#include "heat/furnace.hpp"
#include "heat/radiation.hpp"
#include "heat/temperature_difference.hpp"
#include "host/catalogue_rows.hpp"
#include "host/cross_flow_check.hpp"
#include "hydraulics/friction.hpp"
#include "hydraulics/heated_tube.hpp"
#include "hydraulics/two_phase.hpp"
#include "steam/inverse.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/single_phase.hpp"
#include "steam/transport.hpp"

namespace boilerfn::host {
namespace {

// What the water and steam functions return where they have no value.
constexpr const char* kEveryAdmittedValue = "every admitted argument has a value";
constexpr const char* kSaturatedLiquidUndefined =
    "NaN above 374.1165481 °C, the end of the last saturation zone";
constexpr const char* kSaturatedVapourUndefined =
    "NaN from about 374.1058 °C, where the steam equation has no saturated vapour";
constexpr const char* kNoStateOfEnthalpy =
    "NaN for an enthalpy without a state at p: negative, NaN or infinite, above the value at "
    "800 °C, or below the value at 0.01 °C by more than the iteration tolerance";
constexpr const char* kNoStateOfEntropy =
    "NaN for an entropy without a state at p: negative, NaN or infinite, above the value at "
    "800 °C, or below the value at 0.01 °C by more than the iteration tolerance";
constexpr const char* kNoStateOfVolume = "NaN for a volume that is zero, negative, NaN or infinite";
constexpr const char* kDrynessUndefined =
    "-999 at and above 22.12 MPa; NaN from about 22.1068 MPa up to 22.12 MPa, where the "
    "saturation temperature of p has no saturated vapour";

constexpr ArgumentDoc kTemperatureArgument{"°C", "temperature"};
constexpr ArgumentDoc kSaturationTemperatureArgument{"°C", "saturation temperature"};
constexpr ArgumentDoc kPressureArgument{"MPa", "pressure"};
constexpr ArgumentDoc kEnthalpyArgument{"kJ/kg", "specific enthalpy"};
constexpr ArgumentDoc kEntropyArgument{"kJ/(kg·K)", "specific entropy"};
constexpr ArgumentDoc kVolumeArgument{"m³/kg", "specific volume"};

} // namespace

CatalogueRow catalogue[] = {
    // Saturation line (positions 1-2).
    row<satPressure, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "pSat", "t", "p nasycenia  p[MPa]",
        {Field::saturationLine, "saturation pressure of water at a temperature", "MPa",
         kEveryAdmittedValue, "pSat(100)", "0.1013245216"},
        {kTemperatureArgument}),
    row<satTemperature, ScalarResult<>, Scalar<kSaturationPressure>>(
        "tSat", "p", "t nasycenia  t[Cels.]",
        {Field::saturationLine, "saturation temperature of water at a pressure", "°C",
         kEveryAdmittedValue, "tSat(1)", "179.8808204"},
        {kPressureArgument}),

    // Saturated water and steam (positions 3-10).
    row<satLiquidEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h1Sat", "t", "entalpia pary mokrej (X=0) [kJ/kg]",
        {Field::saturatedStates, "specific enthalpy of saturated water (x = 0)", "kJ/kg",
         kSaturatedLiquidUndefined, "h1Sat(100)", "419.0647825"},
        {kSaturationTemperatureArgument}),
    row<satVapourEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h2Sat", "t", "entalpia pary mokrej (X=1)  [kJ/kg]",
        {Field::saturatedStates, "specific enthalpy of saturated steam (x = 1)", "kJ/kg",
         kSaturatedVapourUndefined, "h2Sat(100)", "2676.327831"},
        {kSaturationTemperatureArgument}),
    row<satLiquidVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v1Sat", "t", "obj. pary mokrej (X=0)  [m3/kg]",
        {Field::saturatedStates, "specific volume of saturated water (x = 0)", "m³/kg",
         kSaturatedLiquidUndefined, "v1Sat(100)", "0.001043708162"},
        {kSaturationTemperatureArgument}),
    row<satVapourVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v2Sat", "t", "obj. pary mokrej (X=1)  [m3/kg]",
        {Field::saturatedStates, "specific volume of saturated steam (x = 1)", "m³/kg",
         kSaturatedVapourUndefined, "v2Sat(200)", "0.1271375214"},
        {kSaturationTemperatureArgument}),
    row<satLiquidEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s1Sat", "t", "entropia pary mokrej (X=0)  [kJ/(kgK)]",
        {Field::saturatedStates, "specific entropy of saturated water (x = 0)", "kJ/(kg·K)",
         kSaturatedLiquidUndefined, "s1Sat(100)", "1.306870775"},
        {kSaturationTemperatureArgument}),
    row<satVapourEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s2Sat", "t", "entropia  pary mokrej (X=1)  [kJ/(kgK)]",
        {Field::saturatedStates, "specific entropy of saturated steam (x = 1)", "kJ/(kg·K)",
         kSaturatedVapourUndefined, "s2Sat(100)", "7.356425387"},
        {kSaturationTemperatureArgument}),
    row<satLiquidCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp1Sat", "t", "Cp pary mokrej (X=0)  [kJ/(kgK)]",
        {Field::saturatedStates, "isobaric specific heat capacity of saturated water (x = 0)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp1Sat(300)", "5.77156953"},
        {kSaturationTemperatureArgument}),
    row<satVapourCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp2Sat", "t", "Cp pary mokrej (X=1)  [kJ/(kgK)]",
        {Field::saturatedStates, "isobaric specific heat capacity of saturated steam (x = 1)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp2Sat(300)", "6.137847084"},
        {kSaturationTemperatureArgument}),

    // Transport properties of saturated water and steam (positions 11-14).
    row<satLiquidViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc1Sat", "t", "lepkosc dyn. pary mokrej (X=0)  [Pa*s]",
        {Field::waterTransport, "dynamic viscosity of saturated water (x = 0)", "Pa·s",
         kEveryAdmittedValue, "Visc1Sat(100)", "0.0002822048303"},
        {kSaturationTemperatureArgument}),
    row<satVapourViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc2Sat", "t", "lepkosc dyn. pary mokrej (X=1)  [Pa*s]",
        {Field::waterTransport, "dynamic viscosity of saturated steam (x = 1)", "Pa·s",
         kEveryAdmittedValue, "Visc2Sat(100)", "1.227554591e-05"},
        {kSaturationTemperatureArgument}),
    row<satLiquidConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda1Sat", "t", "lambda pary mokrej (X=0)  [W/(K*m)]",
        {Field::waterTransport, "thermal conductivity of saturated water (x = 0)", "W/(m·K)",
         kEveryAdmittedValue, "Lambda1Sat(100)", "0.678803869"},
        {kSaturationTemperatureArgument}),
    row<satVapourConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda2Sat", "t", "lambda pary mokrej (X=1)   [W/(K*m)]",
        {Field::waterTransport, "thermal conductivity of saturated steam (x = 1)", "W/(m·K)",
         "NaN for 0.01 ≤ t ≤ 0.0151 °C, where the density step of the critical enhancement "
         "falls below the lowest pressure of the formulation",
         "Lambda2Sat(100)", "0.02509316064"},
        {kSaturationTemperatureArgument}),

    // Water and steam from temperature and pressure (positions 15-18).
    row<enthalpyTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "h_tp", "t,p", "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific enthalpy of water or steam (one phase)", "kJ/kg",
         kEveryAdmittedValue, "h_tp(540, 13.5)", "3437.999288"},
        {kTemperatureArgument, kPressureArgument}),
    row<volumeTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "v_tp", "t,p", "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific volume of water or steam (one phase)", "m³/kg",
         kEveryAdmittedValue, "v_tp(540, 13.5)", "0.02529291908"},
        {kTemperatureArgument, kPressureArgument}),
    row<entropyTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "s_tp", "t,p", "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific entropy of water or steam (one phase)", "kJ/(kg·K)",
         kEveryAdmittedValue, "s_tp(300, 10)", "3.249413161"},
        {kTemperatureArgument, kPressureArgument}),
    row<cpTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Cp", "t,p", "Cp w funkcji t,p   Cp[kJ/(kgK)] t[Cels] p[MPa]",
        {Field::singlePhase, "isobaric specific heat capacity of water or steam (one phase)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp(100, 1)", "4.213629969"},
        {kTemperatureArgument, kPressureArgument}),

    // Viscosity and conductivity from temperature and pressure (positions 19-20).
    row<viscosityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Visc", "t,p", "lepkosc dyn. w funkcji t,p   Visc[Pa*s] t[Cels] p[MPa]",
        {Field::waterTransport, "dynamic viscosity of water or steam (one phase)", "Pa·s",
         kEveryAdmittedValue, "Visc(540, 13.5)", "3.084056966e-05"},
        {kTemperatureArgument, kPressureArgument}),
    row<conductivityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Lambda", "t,p", "lambda w funkcji t,p   Lambda[W/(K*m)] t[Cels]] p[MPa]",
        {Field::waterTransport, "thermal conductivity of water or steam (one phase)", "W/(m·K)",
         "NaN for steam at 0.01 to about 0.0153 °C and pressures up to the saturation "
         "pressure, where the density step of the critical enhancement leaves the formulation",
         "Lambda(540, 13.5)", "0.08364003574"},
        {kTemperatureArgument, kPressureArgument}),

    // Inverse functions from pressure and entropy or enthalpy (positions 21-28); the host
    // receives s_ph before v_ph.
    row<temperaturePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ps", "p,s", "t w funkcji p,s   t[Cels.] p[MPa] s[kJ/(kgK)]",
        {Field::inverse,
         "temperature of water or steam from pressure and entropy (wet steam: "
         "the saturation temperature)",
         "°C", kNoStateOfEntropy, "t_ps(10, 6)", "358.5792018"},
        {kPressureArgument, kEntropyArgument}),
    row<enthalpyPS, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>(
        "h_ps", "p,s", "h w funkcji p,s   h[kJ/kg] p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "specific enthalpy of water or steam from pressure and entropy", "kJ/kg",
         kNoStateOfEntropy, "h_ps(10, 6)", "2957.877236"},
        {kPressureArgument, kEntropyArgument}),
    row<volumePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "v_ps", "p,s", "v w funkcji p,s   v[m3/kg] p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "specific volume of water or steam from pressure and entropy", "m³/kg",
         kNoStateOfEntropy, "v_ps(10, 6)", "0.02318282023"},
        {kPressureArgument, kEntropyArgument}),
    row<drynessPS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ps", "p,s", "x - stopien suchosci   p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "dryness fraction from pressure and entropy (not clamped to 0 … 1)", "",
         kDrynessUndefined, "x_ps(1, 5)", "0.6436079379"},
        {kPressureArgument, kEntropyArgument}),
    row<temperaturePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ph", "p,h", "t w funkcji p,h   t[Cels.] p[MPa] h[kJ/kg]",
        {Field::inverse,
         "temperature of water or steam from pressure and enthalpy (wet steam: "
         "the saturation temperature)",
         "°C", kNoStateOfEnthalpy, "t_ph(13.5, 3438)", "539.9993142"},
        {kPressureArgument, kEnthalpyArgument}),
    registeredAfterNext(
        row<volumePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
            "v_ph", "p,h", "v w funkcji p,h    v[m3/kg] p[MPa] h[kJ/kg]",
            {Field::inverse, "specific volume of water or steam from pressure and enthalpy",
             "m³/kg", kNoStateOfEnthalpy, "v_ph(13.5, 3438)", "0.02529288856"},
            {kPressureArgument, kEnthalpyArgument})),
    row<entropyPH, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>(
        "s_ph", "p,h", "s w funkcji p,h    s[kJ/(kgK)] p[MPa] h[kJ/kg]",
        {Field::inverse, "specific entropy of water or steam from pressure and enthalpy",
         "kJ/(kg·K)", kNoStateOfEnthalpy, "s_ph(13.5, 3438)", "6.552343596"},
        {kPressureArgument, kEnthalpyArgument}),
    row<drynessPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ph", "p,h", "x - stopien suchosci   p[MPa] h[kJ/kg]",
        {Field::inverse, "dryness fraction from pressure and enthalpy (not clamped to 0 … 1)", "",
         kDrynessUndefined, "x_ph(1, 2000)", "0.6142884297"},
        {kPressureArgument, kEnthalpyArgument}),

    // Viscosity from pressure and enthalpy (position 29).
    row<viscosityPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "Visc_ph", "p,h", "Visc [Pas] p[MPa] h[kJ/kg]",
        {Field::waterTransport,
         "dynamic viscosity of water or steam from pressure and "
         "enthalpy (wet steam: the saturated values mixed by dryness)",
         "Pa·s",
         "NaN where the enthalpy has no state in the formulation (negative, or above the "
         "enthalpy of 800 °C at p)",
         "Visc_ph(13.5, 3438)", "3.084054075e-05"},
        {kPressureArgument, kEnthalpyArgument}),

    // Inverse functions from temperature and volume (positions 30-32).
    row<entropyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "s_tv", "t,v", "s w funkcji t,v   s[kJ/(kgK)] t[Cels.] v[m3/kg]",
        {Field::inverse, "specific entropy of water or steam from temperature and volume",
         "kJ/(kg·K)", kNoStateOfVolume, "s_tv(300, 0.05)", "6.269068944"},
        {kTemperatureArgument, kVolumeArgument}),
    row<enthalpyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "h_tv", "t,v", "h w funkcji t,v   h[kJ/kg] t[Cels.] v[m3/kg]",
        {Field::inverse, "specific enthalpy of water or steam from temperature and volume", "kJ/kg",
         kNoStateOfVolume, "h_tv(300, 0.05)", "2940.125876"},
        {kTemperatureArgument, kVolumeArgument}),
    row<pressureTV, ScalarResult<>, Scalar<kTemperature>, Scalar<>>(
        "p_tv", "t,v", "p w funkcji t,v   p[MPa] t[Cels.] v[m3/kg]",
        {Field::inverse,
         "pressure of water or steam from temperature and volume (wet steam: "
         "the saturation pressure)",
         "MPa", kNoStateOfVolume, "p_tv(300, 0.05)", "4.603756802"},
        {kTemperatureArgument, kVolumeArgument}),

    // Transport properties of air and flue gas (positions 33-41).
    row<airKinematicViscosity, ScalarResult<>, Scalar<>>(
        "ViscAir", "t", "lepkosc kinematyczna powietrza ViscAir[m2/s] t[Cels] ", {}, {}),
    row<gasKinematicViscosity, ScalarResult<>, Scalar<>>(
        "ViscGas", "t", "lepkosc kinematyczna spalin ViscGas[m2/s] t[Cels]", {}, {}),
    row<airConductivity, ScalarResult<>, Scalar<>>(
        "LambdaAir", "t", "wsp. przewodzenia powietrza LambdaAir[W/(mK)] t[Cels]", {}, {}),
    row<gasConductivity, ScalarResult<>, Scalar<>>(
        "LambdaGas", "t", "wsp. przewodzenia spalin LambdaGas[W/(mK)] t[Cels]", {}, {}),
    row<gasPrandtlCorrection, ScalarResult<>, Scalar<>>(
        "MPr", "r", "poprawka liczby Prandtla spalin od rH2O", {}, {}),
    row<gasConductivityCorrection, ScalarResult<>, Scalar<>, Scalar<>>(
        "MLambda", "t,r", "poprawka lambdy spalin od temp i rH2O", {}, {}),
    row<gasViscosityCorrection, ScalarResult<>, Scalar<>, Scalar<>>(
        "MVisc", "t,r", "poprawka lepkosci spalin od temp i rH2O", {}, {}),
    row<airPrandtl, ScalarResult<>, Scalar<>>("PrAir", "t", "liczba Prandtla powietrza", {}, {}),
    row<gasPrandtl, ScalarResult<>, Scalar<>>("PrGas", "t", "liczba Prandtla spalin", {}, {}),

    // Mean specific heats of gases, air and ash (positions 42-48).
    row<meanCpCO2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpCO2", "t", "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]", {}, {}),
    row<meanCpN2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpN2", "t", "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]", {}, {}),
    row<meanCpO2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpO2", "t", "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]", {}, {}),
    row<meanCpH2O, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpH2O", "t", "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]", {}, {}),
    row<meanCpAir, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpAir", "t", "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]", {}, {}),
    row<airEnthalpy, ScalarResult<>, Scalar<>>("HAir", "tg", "h powietrza  - kJ/um3 ", {}, {}),
    row<meanCpAsh, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpAsh", "t", "Cieplo wlasciwe CP..[kJ/(kgC)] t[Cels]", {}, {}),

    // Fuel vector and flue-gas composition (positions 49-63).
    row<theoreticalAir, ScalarResult<>, Fuel>("V0Air", "Fuel", "teor. zapotrzebowanie pow.", {},
                                              {}),
    row<fluegasO2Volume, ScalarResult<>, Scalar<>, Fuel>("VO2", "f,Fuel",
                                                         "O2 w spalinach - um3/kg ", {}, {}),
    row<fluegasN2Volume, ScalarResult<>, Scalar<>, Fuel>("VN2", "f,Fuel",
                                                         "N2 w spalinach - um3/kg ", {}, {}),
    row<fluegasCO2Volume, ScalarResult<>, Scalar<>, Fuel>("VCO2", "f,Fuel",
                                                          "CO2 w spalinach - um3/kg ", {}, {}),
    row<fluegasH2OVolume, ScalarResult<>, Scalar<>, Fuel>("VH2O", "f,Fuel",
                                                          "H2O w spalinach - um3/kg ", {}, {}),
    row<fluegasSO2Volume, ScalarResult<>, Scalar<>, Fuel>(
        "VSO2", "f,Fuel", "SO2 w spalinach - um3/kg ", {}, {}, kCurrentOnly),
    row<fluegasVolume, ScalarResult<>, Scalar<>, Fuel>("VGas", "f,Fuel",
                                                       "H2O w spalinach - um3/kg ", {}, {}),
    describedInLegacy(row<fluegasCO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
                          "rCO2", "f,Fuel", "rCO2 - udzial w spalinach - ", {}, {}),
                      "rCO2 - udzialw spalinach - "),
    row<fluegasH2OFraction, ScalarResult<>, Scalar<>, Fuel>("rH2O", "f,Fuel",
                                                            "rH2O - udzial w spalinach - ", {}, {}),
    row<fluegasO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rO2", "f,Fuel", "rO2 - udzial w spalinach - ", {}, {}, kCurrentOnly),
    row<fluegasN2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rN2", "f,Fuel", "rN2 - udzialw spalinach - ", {}, {}, kCurrentOnly),
    row<fluegasSO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rSO2", "f,Fuel", "rSO2 - udzialw spalinach - ", {}, {}, kCurrentOnly),
    row<fluegasAshConcentration, ScalarResult<>, Scalar<>, Fuel>(
        "CAsh", "f,Fuel", "CAsh w spalinach - um3/kg ", {}, {}),
    row<fluegasHeatCapacity, ScalarResult<>, Scalar<>, Scalar<>, Fuel>(
        "CpGas", "tg,f,Fuel", "Cp spalin - kJ/(K*kg) ", {}, {}),
    row<fluegasEnthalpy, ScalarResult<>, Scalar<>, Scalar<>, Fuel>("HGas", "tg,f,Fuel",
                                                                   "H spalin - kJ/(K*kg) ", {}, {}),

    // Mean temperature differences (positions 64-67).
    row<ratioChecked<crossCorrectionFactor>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("FiCross", "n,tsp1,tsp2,t1,t2", "wsp. korekcji wym. typu cross", {}, {}),
    row<ratioChecked<lmtdCross>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCross", "n,tsp1,tsp2,t1,t2", "log.dt dla wym. typu cross", {}, {}),
    row<lmtdCounterflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCounterflow", "tsp1,tsp2,t1,t2", "log.dt dla przeciwpradu", {}, {}),
    row<lmtdCoflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCoflow", "tsp1,tsp2,t1,t2", "log.dt dla wspolpradu", {}, {}),

    // Convection, radiation and gas emissivity (positions 68-74).
    row<gasEmissivity, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "EmisGas", "tg,f,s,Fuel", "emisyjnosc spalin - ", {}, {}),
    row<alphaConvInline, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("Alfa1c", "tg,vel,r,dz,s1,s2,z2", "wsp. wnikania od spalin - ", {}, {}),
    row<alphaConvStaggered, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>>("Alfa1s", "tg,vel,r,dz,s1,s2,z2", "wsp. wnikania od spalin - ", {}, {}),
    row<alphaConvStaggeredAir, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("Alfa1sAir", "tair,vel,dz,s1,s2,z2", "wsp. wnikania od powietrza - ", {}, {}),
    row<alphaConvGasInTube, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "Alfa2Gas", "tg,vel,r,dw", "wsp. wnikania od spalin - ", {}, {}),
    row<alphaRadiation, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>>(
        "Alfar", "tg,tsurf,emis", "wsp. promieniowania spalin - ", {}, {}),
    row<alphaConvWater, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>, Scalar<>,
        Scalar<>>("Alfa2", "t,p,vel,dw", "wsp. konwekcji dla wody - omywanie wzdluzne", {}, {}),

    // Combustion temperatures and air heater (positions 75-78).
    row<adiabaticTemperature, ScalarResult<>, Scalar<>, Scalar<>, Fuel>(
        "Tadiab", "f,Q,Fuel", "Temp adiabatyczna spalin - Cels.", {}, {}),
    row<findFurnaceExitTemperature, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "FindtKpBis", "tg, f, Q, Bo, Fkp, s, Psi, M, Fuel",
        "Temp spalin na wylocie z komory - Cels.", {}, {}),
    row<furnaceExitTemperature, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Fuel>("tKpBis", "tg, f, Q, Bo, Fkp, s, Psi, M, Fuel",
                                            "Temp spalin na wylocie z komory - Cels.", {}, {}),
    row<rotaryAirHeaterCoefficient, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "kLUVO", "tair, tg, fair, f, B, Psi, deff, A, FL, Fuel", "Wsp. przenikania LUVO", {}, {}),

    // Biomass resolved into species (position 79).
    row<biomassSpecies, RowResult<kSpeciesCount>, PlainFuel<6>>("XBspec", "Fuel",
                                                                "Sklad biomasy - kmol/kg ", {}, {}),

    // Coal and fuel gas from composition rows (positions 80-89).
    row<coalAirDemand, ScalarResult<>, PlainFuel<9>>(
        "V0AirC", "Fuel", "Zapotrzebowanie na powietrze dla wegla - um3/kg ", {}, {}),
    row<coalFluegas, RowResult<kFluegasColumns>, PlainFuel<8>, Scalar<>>(
        "VspC", "Fuel,f", "Sklad spalin z wegla - um3/kg ", {}, {}),
    row<coalFluegasVolume, ScalarResult<>, PlainFuel<9>, Scalar<>>(
        "VtspC", "Fuel,f", "Calkowita ilosc spalin z wegla - um3/kg ", {}, {}),
    row<coalFluegasHeatCapacity, ScalarResult<>, PlainFuel<9>, Scalar<>, Scalar<>>(
        "CpspC", "Fuel,tg,f", "pojemnosc cieplna spalin z wegla - um3/kg ", {}, {}),
    row<coalFluegasEnthalpy, ScalarResult<>, PlainFuel<9>, Scalar<>, Scalar<>>(
        "HspC", "Fuel,tg,f", "entalpia cieplna spalin z wegla - um3/kg ", {}, {}),
    row<fuelGasAirDemand, ScalarResult<>, PlainFuel<12>>(
        "V0AirG", "Fuel", "Zapotrzebowanie na powietrze dla gazu - um3/um3 ", {}, {}),
    row<fuelGasFluegas, RowResult<kFluegasColumns>, PlainFuel<11>, Scalar<>>(
        "VspG", "Fuel,f", "Sklad spalin z gazu - um3/um3 ", {}, {}),
    row<fuelGasFluegasVolume, ScalarResult<>, PlainFuel<12>, Scalar<>>(
        "VtspG", "Fuel,f", "Calkowita ilosc spalin z gazu - um3/um3 ", {}, {}),
    row<fuelGasFluegasHeatCapacity, ScalarResult<>, PlainFuel<12>, Scalar<>, Scalar<>>(
        "CpspG", "Fuel,tg,f", "pojemnosc cieplna spalin z gazu - um3/um3 ", {}, {}),
    row<fuelGasFluegasEnthalpy, ScalarResult<>, PlainFuel<12>, Scalar<>, Scalar<>>(
        "HspG", "Fuel,tg,f", "entalpia cieplna spalin z gazu - um3/um3 ", {}, {}),

    // Biomass with partial conversion (positions 90-95).
    row<biomassAirDemand, ScalarResult<>, PlainFuel<7>>(
        "V0AirB", "Fuel", "Zapotrzebowanie na powietrze dla biomasy - um3/kg ", {}, {}),
    row<biomassProducts, RowResult<kProductCount>, PlainFuel<6>, Scalar<>, Scalar<>>(
        "VspB", "Fuel, r, f", "Sklad spalin z biomasy - kmol/kg ", {}, {}),
    row<biomassProductVolume, ScalarResult<>, PlainFuel<7>, Scalar<>, Scalar<>>(
        "VtspB", "Fuel,r,f", "Calkowita ilosc spalin z gazu - um3/um3 ", {}, {}),
    row<biomassProductHeatCapacity, ScalarResult<>, PlainFuel<7>, Scalar<>, Scalar<>, Scalar<>>(
        "CpspB", "Fuel,tg,r,f", "pojemnosc cieplna spalin z gazu - um3/um3 ", {}, {}),
    row<biomassProductEnthalpy, ScalarResult<>, PlainFuel<7>, Scalar<>, Scalar<>, Scalar<>>(
        "HspB", "Fuel,tg,r,f", "entalpia cieplna spalin z gazu - um3/um3 ", {}, {}),
    row<biomassHeatingValue, ScalarResult<>, PlainFuel<7>, Scalar<>, Scalar<>>(
        "QwB", "Fuel,r,f", "wartosc opalowa biomasy i produktow - kJ/kg ", {}, {}),

    // Single-phase friction (positions 96-99).
    row<colebrookLambda, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>>(
        "DragColebrook", "Re, d, eps", "DragColebrook", {}, {}),
    row<frictionPerLength, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict", "w,d,eps,rho,visc", "Friction factor", {}, {}),
    row<frictionPerLengthG, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict1", "G,d,eps,p", "Friction factor", {}, {}),
    row<frictionPerLengthW, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict2", "w,d,eps,p", "Friction factor", {}, {}),

    // Void fraction and two-phase multipliers (positions 100-107).
    row<volumetricFraction, ScalarResult<>, Scalar<>, Scalar<>>("volFraction", "x, p",
                                                                "volumetric fraction", {}, {}),
    row<voidFractionThom, ScalarResult<>, Scalar<>, Scalar<>>("voidFraction_Thom", "x, p",
                                                              "void fraction (Thom)", {}, {}),
    row<voidFractionVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "voidFraction_VDI", "G,d,eps,p,x", "void fraction (VDI)", {}, {}),
    row<multiplierThom, ScalarResult<>, Scalar<>, Scalar<>>("MultiplierTP_Thom", "x, p",
                                                            "Friction Multiplier (Thom)", {}, {}),
    row<multiplierAwada, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_Awada", "G, d, eps, x, p", "Friction Multiplier (Awada)", {}, {}),
    row<multiplierFriedel, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_Friedel", "G, d, eps, x, p", "Friction Multiplier (Friedel)", {}, {}),
    row<multiplierVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_VDI", "G, d, p, x", "MultiplierTP_VDI", {}, {}),
    row<frictionGradientVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "PressureDropFrictionTP_VDI", "G, d, eps, p, x", "PressureDropFrictionTP_VDI", {}, {}),

    // Heated evaporator tube (position 108).
    row<twoPhaseDrop, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>>("TwoPhaseDrop", "Dw, P1, i1, n, d, l, H, ksi, Q",
                                      "TwoPhaseDrop", {}, {}),
};

const std::size_t catalogueSize = sizeof catalogue / sizeof catalogue[0];

namespace {

// The argument names: the registered parameter strings split at their commas, blanks
// trimmed, each name stored once with its terminating zero.
constexpr std::size_t kArgumentNameSpace = 2048;
char argumentNames[kArgumentNameSpace];

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool nameArguments() {
    std::size_t used = 0;
    for (std::size_t i = 0; i < catalogueSize; ++i) {
        CatalogueRow& row = catalogue[i];
        const char* p = row.record.parameters;
        for (std::uint32_t a = 0; a < row.record.argCount; ++a) {
            while (isBlank(*p))
                ++p;
            const char* end = p;
            while (*end != '\0' && *end != ',')
                ++end;
            const char* last = end;
            while (last > p && isBlank(last[-1]))
                --last;
            const std::size_t length = static_cast<std::size_t>(last - p);
            if (used + length + 1 > kArgumentNameSpace)
                return false;
            std::memcpy(argumentNames + used, p, length);
            argumentNames[used + length] = '\0';
            row.args[a].name = argumentNames + used;
            used += length + 1;
            p = *end == ',' ? end + 1 : end;
        }
    }
    return true;
}

// Runs after the catalogue above is initialised (the same translation unit, in order).
const bool argumentsNamed = nameArguments();

} // namespace

const CatalogueRow* findFunction(std::string_view name, Edition edition) {
    for (std::size_t i = 0; i < catalogueSize; ++i)
        if (inEdition(catalogue[i], edition) && name == catalogue[i].record.name)
            return &catalogue[i];
    return nullptr;
}

const char* registeredDescription(const CatalogueRow& row, Edition edition) {
    if (edition == Edition::legacy && row.legacyDescription != nullptr)
        return row.legacyDescription;
    return row.record.description;
}

} // namespace boilerfn::host
