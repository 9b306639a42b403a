// The user functions in catalogue order. This table is the one place that lists them.
#include "host/catalogue.hpp"

#include "host/catalogue_rows.hpp"
#include "steam/inverse.hpp"
#include "steam/saturated_states.hpp"
#include "steam/saturation.hpp"
#include "steam/transport.hpp"

namespace boilerfn::host {

CatalogueRow catalogue[] = {
    // Saturation line (positions 1-2).
    row<satPressure, ScalarResult<>, Scalar<kSaturationTemperature>>("pSat", "t",
                                                                     "p nasycenia  p[MPa]"),
    row<satTemperature, ScalarResult<>, Scalar<kSaturationPressure>>("tSat", "p",
                                                                     "t nasycenia  t[Cels.]"),
    // Saturated water and steam (positions 3-10).
    row<satLiquidEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h1Sat", "t", "entalpia pary mokrej (X=0) [kJ/kg]"),
    row<satVapourEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h2Sat", "t", "entalpia pary mokrej (X=1)  [kJ/kg]"),
    row<satLiquidVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v1Sat", "t", "obj. pary mokrej (X=0)  [m3/kg]"),
    row<satVapourVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v2Sat", "t", "obj. pary mokrej (X=1)  [m3/kg]"),
    row<satLiquidEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s1Sat", "t", "entropia pary mokrej (X=0)  [kJ/(kgK)]"),
    row<satVapourEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s2Sat", "t", "entropia  pary mokrej (X=1)  [kJ/(kgK)]"),
    row<satLiquidCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp1Sat", "t", "Cp pary mokrej (X=0)  [kJ/(kgK)]"),
    row<satVapourCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp2Sat", "t", "Cp pary mokrej (X=1)  [kJ/(kgK)]"),

    // Transport properties of saturated water and steam (positions 11-14).
    row<satLiquidViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc1Sat", "t", "lepkosc dyn. pary mokrej (X=0)  [Pa*s]"),
    row<satVapourViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc2Sat", "t", "lepkosc dyn. pary mokrej (X=1)  [Pa*s]"),
    row<satLiquidConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda1Sat", "t", "lambda pary mokrej (X=0)  [W/(K*m)]"),
    row<satVapourConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda2Sat", "t", "lambda pary mokrej (X=1)   [W/(K*m)]"),

    // Water and steam from temperature and pressure (positions 15-18).

    // Viscosity and conductivity from temperature and pressure (positions 19-20).
    row<viscosityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Visc", "t,p", "lepkosc dyn. w funkcji t,p   Visc[Pa*s] t[Cels] p[MPa]"),
    row<conductivityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Lambda", "t,p", "lambda w funkcji t,p   Lambda[W/(K*m)] t[Cels]] p[MPa]"),

    // Inverse functions from pressure and entropy or enthalpy (positions 21-28); the host
    // receives s_ph before v_ph.
    row<temperaturePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ps", "p,s", "t w funkcji p,s   t[Cels.] p[MPa] s[kJ/(kgK)]"),
    row<enthalpyPS, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>("h_ps", "p,s",
                                                "h w funkcji p,s   h[kJ/kg] p[MPa] s[kJ/(kgK)]"),
    row<volumePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "v_ps", "p,s", "v w funkcji p,s   v[m3/kg] p[MPa] s[kJ/(kgK)]"),
    row<drynessPS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ps", "p,s", "x - stopien suchosci   p[MPa] s[kJ/(kgK)]"),
    row<temperaturePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ph", "p,h", "t w funkcji p,h   t[Cels.] p[MPa] h[kJ/kg]"),
    registeredAfterNext(
        row<volumePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
            "v_ph", "p,h", "v w funkcji p,h    v[m3/kg] p[MPa] h[kJ/kg]")),
    row<entropyPH, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>("s_ph", "p,h",
                                                "s w funkcji p,h    s[kJ/(kgK)] p[MPa] h[kJ/kg]"),
    row<drynessPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ph", "p,h", "x - stopien suchosci   p[MPa] h[kJ/kg]"),

    // Viscosity from pressure and enthalpy (position 29).
    row<viscosityPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "Visc_ph", "p,h", "Visc [Pas] p[MPa] h[kJ/kg]"),

    // Inverse functions from temperature and volume (positions 30-32).
    row<entropyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "s_tv", "t,v", "s w funkcji t,v   s[kJ/(kgK)] t[Cels.] v[m3/kg]"),
    row<enthalpyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "h_tv", "t,v", "h w funkcji t,v   h[kJ/kg] t[Cels.] v[m3/kg]"),
    row<pressureTV, ScalarResult<>, Scalar<kTemperature>, Scalar<>>(
        "p_tv", "t,v", "p w funkcji t,v   p[MPa] t[Cels.] v[m3/kg]"),

    // Transport properties of air and flue gas (positions 33-41).

    // Mean specific heats of gases, air and ash (positions 42-48).

    // Fuel vector and flue-gas composition (positions 49-63).

    // Mean temperature differences (positions 64-67).

    // Convection, radiation and gas emissivity (positions 68-74).

    // Combustion temperatures and air heater (positions 75-78).

    // Biomass resolved into species (position 79).

    // Coal and fuel gas from composition rows (positions 80-89).

    // Biomass with partial conversion (positions 90-95).

    // Single-phase friction (positions 96-99).

    // Void fraction and two-phase multipliers (positions 100-107).

    // Heated evaporator tube (position 108).
};

const std::size_t catalogueSize = sizeof catalogue / sizeof catalogue[0];

} // namespace boilerfn::host
