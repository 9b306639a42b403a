// The user functions in catalogue order. This table is the one place that lists them.
#include "host/catalogue.hpp"

#include <array>
#include <iterator>

#include "boilerfn/steam.hpp"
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
#include "host/cross_flow_check.hpp"
#include "host/row_builder.hpp"
#include "hydraulics/friction.hpp"
#include "hydraulics/heated_tube.hpp"
#include "hydraulics/two_phase.hpp"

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

// What the other fields return where they have no value.
constexpr const char* kAnyTemperature = "none: the fit is evaluated for any t, not clipped";
constexpr const char* kNoFuelKind =
    "NaN for a Fuel whose column count is not 8, 11 or 12 (legacy edition: 8 or 11)";
constexpr const char* kNoFluegas = "NaN for a Fuel whose column count is not 8, 11 or 12 "
                                   "(legacy edition: 8 or 11), or that gives no flue gas";
constexpr const char* kPerUnitOfFuel = "m³/kg (a gas: m³/m³)";
// The products of biomass [H2O, CO2, CO, H2, O2, N2, unburnt char].
constexpr const char* kBiomassProductUnits[] = {"m³/kg", "m³/kg", "m³/kg", "m³/kg",
                                                "m³/kg", "m³/kg", "kg/kg"};
constexpr const char* kNoCrossFlowValue =
    "NaN or ±∞ for end differences of opposite sign or zero, P = 1 or equal inlet "
    "temperatures; the 500th value where the iteration has not settled";
constexpr const char* kNoLogMean = "NaN or ±∞ for end differences of opposite sign or zero";
constexpr const char* kNoCorrectedGasProperty =
    "NaN for r outside about 0.0002 … 0.35, where the corrections of the flue-gas properties "
    "are not defined; zero diameters or velocities give ±∞ or NaN";
constexpr const char* kNoGeometry = "zero diameters or velocities give ±∞ or NaN";
constexpr const char* kNoFurnaceExit =
    "NaN for a heat input the flue gas cannot take up, an exit temperature equal to the "
    "adiabatic temperature, or a fuel row no formula takes";
constexpr const char* kIncompleteCoal =
    "NaN (every column of a row result) for a row shorter than 8 columns or with NaN in them";
constexpr const char* kIncompleteGas =
    "NaN (every column of a row result) for a row shorter than 11 columns or with NaN in them";
constexpr const char* kIncompleteBiomass =
    "NaN (every column of a row result) for a row shorter than 6 columns or with NaN in them, "
    "and for a NaN r or f";
constexpr const char* kNoColebrookRoot =
    "NaN where the Colebrook equation has no root: eps/d ≥ 3.71, Re ≤ 0, d = 0";
constexpr const char* kNoSaturatedColebrook =
    "NaN where the Colebrook equation has no root (eps/d ≥ 3.71, d = 0) or the saturated "
    "water at p has no value (p below about 0.00061 MPa)";
constexpr const char* kNoSaturatedProperties =
    "NaN where the saturated water and steam at p have no value (p below about 0.00061 MPa)";
constexpr const char* kVDINotApplicable =
    "exactly 0 where the correlation does not apply (y = x·ρ′/((1 − x)·ρ″) above its bound "
    "c); NaN where the saturated water and steam at p have no value";

// Examples too long for a line of the table.
constexpr const char* kFurnaceExitSearchExample =
    "FindtKpBis(1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, "
    "0.01, 0.9])";
constexpr const char* kFurnaceExitExample = "tKpBis(1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, "
                                            "[0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])";
constexpr const char* kAirHeaterExample = "kLUVO(150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, "
                                          "[0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])";

constexpr ArgumentDoc kAirTemperatureArgument{"°C", "air temperature"};
constexpr ArgumentDoc kFluegasTemperatureArgument{"°C", "flue-gas temperature"};
constexpr ArgumentDoc kWaterVapourFractionArgument{
    "", "volume fraction of water vapour in the flue gas"};
constexpr ArgumentDoc kExcessAirArgument{"", "excess-air ratio (actual over theoretical air)"};
constexpr ArgumentDoc kFuelVectorArgument{
    "fractions", "fuel: 8 columns a solid fuel [W, A, C, H, O, S, N, a], 11 a fuel gas [H2, CH4, "
                 "C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2], 12 that gas and H2O"};
constexpr ArgumentDoc kCoalRowArgument{
    "fractions", "coal [W, A, C, H, O, S, N, a]: mass fractions as fired, a the fraction of the "
                 "ash carried off"};
constexpr ArgumentDoc kGasRowArgument{
    "fractions", "fuel gas [H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2]: volume "
                 "fractions"};
constexpr ArgumentDoc kBiomassRowArgument{
    "fractions", "biomass [W, A, C, H, O, V]: moisture and ash as fired, carbon, hydrogen, "
                 "oxygen and volatiles of the dry ash-free fuel, mass fractions"};
constexpr ArgumentDoc kConversionArgument{"", "degree of conversion (fraction of the fuel "
                                              "that has reacted)"};
constexpr ArgumentDoc kBiomassExcessAirArgument{
    "", "excess-air ratio referred to the oxygen demand of the whole fuel"};
constexpr ArgumentDoc kPassesArgument{"", "number of passes"};
constexpr ArgumentDoc kGasInletArgument{"°C", "flue-gas inlet temperature"};
constexpr ArgumentDoc kGasOutletArgument{"°C", "flue-gas outlet temperature"};
constexpr ArgumentDoc kHeatedInletArgument{"°C", "heated-stream inlet temperature"};
constexpr ArgumentDoc kHeatedOutletArgument{"°C", "heated-stream outlet temperature"};
constexpr ArgumentDoc kGasVelocityArgument{"m/s", "flue-gas velocity"};
constexpr ArgumentDoc kOuterDiameterArgument{"m", "outer tube diameter"};
constexpr ArgumentDoc kInnerDiameterArgument{"m", "inner tube diameter"};
constexpr ArgumentDoc kTransversePitchArgument{"m", "transverse tube pitch"};
constexpr ArgumentDoc kLongitudinalPitchArgument{"m", "longitudinal tube pitch"};
constexpr ArgumentDoc kRowsArgument{"", "number of tube rows along the flow"};
constexpr ArgumentDoc kHeatInputArgument{"kJ/kg", "heat input per kg of fuel (per normal m³ of "
                                                  "a gas)"};
constexpr ArgumentDoc kFuelFlowArgument{"kg/s", "fuel flow (normal m³/s of a gas)"};
constexpr ArgumentDoc kFurnaceWallArgument{"m²", "furnace wall area"};
constexpr ArgumentDoc kRadiatingLayerArgument{"m", "effective radiating thickness"};
constexpr ArgumentDoc kWallEfficiencyArgument{"", "thermal efficiency factor of the walls"};
constexpr ArgumentDoc kFurnaceParameterArgument{"", "furnace parameter M"};
constexpr ArgumentDoc kRoughnessArgument{"m", "tube roughness"};
constexpr ArgumentDoc kMassFluxArgument{"kg/(m²·s)", "mass flux"};
constexpr ArgumentDoc kSaturationPressureArgument{"MPa", "pressure of the saturated mixture"};
constexpr ArgumentDoc kDrynessArgument{"", "dryness fraction (mass fraction of vapour)"};

// What the functions follow, as far as it can be named: the parts of the edition's water and
// steam formulation, or a correlation, method or fit of their own.
constexpr Reference kWaterAndSteam{nullptr, kSteamProperties};
constexpr Reference kWaterViscosity{nullptr, kSteamViscosity | kSteamProperties};
constexpr Reference kWaterConductivity{nullptr, kSteamConductivity | kSteamProperties};
constexpr Reference kAirFit{"the library's own closed-form fit in t"};
constexpr Reference kGasFit{
    "the library's own closed-form fit in t, for a flue gas of a fixed reference composition"};
constexpr Reference kWaterVapourCorrection{
    "the library's own fit of the correction for the water-vapour fraction r of the flue gas"};
constexpr Reference kMeanHeatFit{
    "the library's own fit of the mean isobaric specific heat between 0 °C and t, a cubic in T = t "
    "+ 273.15 per kg times the density at normal conditions"};
constexpr Reference kMoistAirHeat{
    "0.21·CpO2 + 0.79·CpN2 + 0.0161·CpH2O: dry air with the water vapour it carries"};
constexpr Reference kAirEnthalpy{"tg·CpAir(tg), counted from 0 °C"};
constexpr Reference kAshHeatFit{
    "the library's own fit of the mean specific heat of ash between 0 °C and t, a polynomial in t"};
constexpr Reference kStoichiometry{"the combustion stoichiometry of the fuel's composition: normal "
                                   "m³ at 22.4 m³ per kmol, air of 21 % oxygen by volume"};
constexpr Reference kFluegasHeat{
    "the mean specific heats of the flue-gas components (CpCO2, CpN2, CpO2, CpH2O, and CpAsh for "
    "the carried-off ash of a solid fuel) weighted by their stoichiometric amounts"};
constexpr Reference kBiomassConversion{
    "the pseudo-species of the fuel burnt in a fixed order (hydrogen to water, carbon monoxide to "
    "carbon dioxide, char to carbon monoxide, carbon monoxide again) as far as the oxygen supplied "
    "lasts"};
constexpr Reference kCrossFlow{"the library's own relation for the correction factor F(P, R, n) of "
                               "cross flow, solved by fixed-point iteration"};
constexpr Reference kLogMean{
    "the log-mean temperature difference (d2 − d1)/ln(d2/d1) of the end differences"};

constexpr const char* kTubeFlow =
    "Nu = 0.023·Re^0.8·Pr^0.4 (the Dittus–Boelter form) for flow inside tubes";
constexpr const char* kColebrook =
    "the Colebrook equation 1/√λ = −2·log10(2.51/(Re·√λ) + eps/(3.71·d)), solved by secant steps "
    "to a change of 0.001 (its exact root where those fail)";
constexpr Reference kCrossFlowMean{
    "the counterflow log-mean difference times the cross-flow correction factor F of FiCross"};
constexpr Reference kGasEmissivity{
    "grey-gas emissivity 1 − exp(−k·s) of boiler thermal design, the absorption coefficient k from "
    "the CO2 and H2O fractions and, for a solid fuel, the fly ash"};
constexpr Reference kInlineBank{
    "the cross-flow correlation of boiler thermal design for an in-line bank, Nu = "
    "0.2·c_z·c_s·Re^0.65·Pr^0.33, with the water-vapour corrections of the flue gas"};
constexpr Reference kStaggeredBank{
    "the cross-flow correlation of boiler thermal design for a staggered bank, Nu = "
    "c_z·c_s·Re^0.6·Pr^0.33, with the water-vapour corrections of the flue gas"};
constexpr Reference kStaggeredBankOfAir{
    "the cross-flow correlation of boiler thermal design for a staggered bank, Nu = "
    "c_z·c_s·Re^0.6·Pr^0.33, with the properties of air"};
constexpr Reference kTubeFlowOfGas{kTubeFlow, kNoSteam};
constexpr Reference kGasRadiation{"radiation of the flue gas to a grey wall of emissivity 0.85, "
                                  "with the Stefan–Boltzmann constant 5.67e-8 W/(m²·K⁴)"};
constexpr Reference kTubeFlowOfWater{kTubeFlow,
                                     kSteamViscosity | kSteamConductivity | kSteamProperties};
constexpr Reference kAdiabaticBalance{
    "the heat balance Q = CpGas(t)·t, solved by fixed-point iteration from 1200 °C"};
constexpr Reference kFurnaceIterated{
    "the furnace heat balance with radiation of boiler thermal design, T″ = Ta/(1 + "
    "M·(ψ·a/N)^0.6), iterated to consistency from tg"};
constexpr Reference kFurnaceOnce{"the furnace heat balance with radiation of boiler thermal "
                                 "design, T″ = Ta/(1 + M·(ψ·a/N)^0.6), evaluated once at tg"};
constexpr Reference kAirHeater{"Nu = A·Re^0.8·Pr^0.4 on the gas and the air side of a rotor of 13 "
                               "sectors (7 gas, 4 air), k = Psi/(1/α_gas + 1/α_air)"};
constexpr Reference kBiomassSpecies{"resolution of the proximate and ultimate analysis into the "
                                    "pseudo-species H2O, CO2, CO, H2 and C"};
constexpr Reference kBiomassAir{
    "the oxygen demand of the pseudo-species, 107.184 m³ of air per kmol of oxygen"};
constexpr Reference kBiomassHeat{"the mean specific heats of the products (CpN2, CpO2, CpCO2, "
                                 "CpH2O), of the unconverted solid (CpAsh) and of its water"};
constexpr Reference kBiomassHeatingValue{
    "the heating values of carbon monoxide (10120 kJ/kg), hydrogen (119000 kJ/kg) and carbon "
    "(33810 kJ/kg), less 2500 kJ/kg for the moisture of the fuel"};
constexpr Reference kColebrookFriction{kColebrook, kNoSteam};
constexpr Reference kColebrookOfWater{kColebrook, kSteamViscosity | kSteamProperties};
constexpr Reference kHomogeneous{"the homogeneous model, β = 1/(1 + (1/x − 1)·ρ″/ρ′)",
                                 kSteamProperties};
constexpr Reference kThomVoid{
    "Thom's void fraction, α = 1/(1 + ((1 − x)/x)·(ρ″/ρ′)^0.89·(μ′/μ″)^0.18)",
    kSteamViscosity | kSteamProperties};
constexpr Reference kVdiVoid{"the VDI method, by flow regime", kSteamViscosity | kSteamProperties};
constexpr Reference kThomMultiplier{"Thom's multiplier (1 − x)/(1 − α) with Thom's void fraction",
                                    kSteamViscosity | kSteamProperties};
constexpr Reference kAwada{"Awada's two-phase multiplier with the friction factor of Churchill",
                           kSteamViscosity | kSteamProperties};
constexpr Reference kFriedel{"Friedel's two-phase multiplier with the friction factor of Churchill "
                             "and the surface tension of water in the IAPWS form",
                             kSteamViscosity | kSteamProperties};
constexpr Reference kVdiMultiplier{"the VDI method", kSteamProperties};
constexpr Reference kVdiGradient{
    "the VDI method with the friction factor of the Colebrook equation",
    kSteamViscosity | kSteamProperties};
constexpr Reference kHeatedTube{
    "friction by the Colebrook equation with Thom's multiplier, local losses, and the static head "
    "with Thom's void fraction, over the single-phase and the boiling section",
    kSteamViscosity | kSteamProperties};

} // namespace

// The formatter of the toolchain crashes aligning the braces of this table: it is laid out in
// the repository's style without the alignment of arrays of structures.
// clang-format off
constexpr CatalogueRow catalogue[] = {
    // Saturation line (positions 1-2).
    row<satPressure, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "pSat", parameters<"t">, "p nasycenia  p[MPa]",
        {Field::saturationLine, "saturation pressure of water at a temperature", "MPa",
         kEveryAdmittedValue, "pSat(100)", "0.1013245216", kWaterAndSteam},
        {kTemperatureArgument}),
    row<satTemperature, ScalarResult<>, Scalar<kSaturationPressure>>(
        "tSat", parameters<"p">, "t nasycenia  t[Cels.]",
        {Field::saturationLine, "saturation temperature of water at a pressure", "°C",
         kEveryAdmittedValue, "tSat(1)", "179.8808204", kWaterAndSteam},
        {kPressureArgument}),

    // Saturated water and steam (positions 3-10).
    row<satLiquidEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h1Sat", parameters<"t">, "entalpia pary mokrej (X=0) [kJ/kg]",
        {Field::saturatedStates, "specific enthalpy of saturated water (x = 0)", "kJ/kg",
         kSaturatedLiquidUndefined, "h1Sat(100)", "419.0647825", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satVapourEnthalpy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "h2Sat", parameters<"t">, "entalpia pary mokrej (X=1)  [kJ/kg]",
        {Field::saturatedStates, "specific enthalpy of saturated steam (x = 1)", "kJ/kg",
         kSaturatedVapourUndefined, "h2Sat(100)", "2676.327831", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satLiquidVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v1Sat", parameters<"t">, "obj. pary mokrej (X=0)  [m3/kg]",
        {Field::saturatedStates, "specific volume of saturated water (x = 0)", "m³/kg",
         kSaturatedLiquidUndefined, "v1Sat(100)", "0.001043708162", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satVapourVolume, ScalarResult<>, Scalar<kSaturationTemperature>>(
        "v2Sat", parameters<"t">, "obj. pary mokrej (X=1)  [m3/kg]",
        {Field::saturatedStates, "specific volume of saturated steam (x = 1)", "m³/kg",
         kSaturatedVapourUndefined, "v2Sat(200)", "0.1271375214", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satLiquidEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s1Sat", parameters<"t">, "entropia pary mokrej (X=0)  [kJ/(kgK)]",
        {Field::saturatedStates, "specific entropy of saturated water (x = 0)", "kJ/(kg·K)",
         kSaturatedLiquidUndefined, "s1Sat(100)", "1.306870775", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satVapourEntropy, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperature>>(
        "s2Sat", parameters<"t">, "entropia  pary mokrej (X=1)  [kJ/(kgK)]",
        {Field::saturatedStates, "specific entropy of saturated steam (x = 1)", "kJ/(kg·K)",
         kSaturatedVapourUndefined, "s2Sat(100)", "7.356425387", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satLiquidCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp1Sat", parameters<"t">, "Cp pary mokrej (X=0)  [kJ/(kgK)]",
        {Field::saturatedStates, "isobaric specific heat capacity of saturated water (x = 0)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp1Sat(300)", "5.77156953", kWaterAndSteam},
        {kSaturationTemperatureArgument}),
    row<satVapourCp, ScalarResult<kKilojoulePerJoule>, Scalar<kSaturationTemperatureTo374>>(
        "Cp2Sat", parameters<"t">, "Cp pary mokrej (X=1)  [kJ/(kgK)]",
        {Field::saturatedStates, "isobaric specific heat capacity of saturated steam (x = 1)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp2Sat(300)", "6.137847084", kWaterAndSteam},
        {kSaturationTemperatureArgument}),

    // Transport properties of saturated water and steam (positions 11-14).
    row<satLiquidViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc1Sat", parameters<"t">, "lepkosc dyn. pary mokrej (X=0)  [Pa*s]",
        {Field::waterTransport, "dynamic viscosity of saturated water (x = 0)", "Pa·s",
         kEveryAdmittedValue, "Visc1Sat(100)", "0.0002822048303", kWaterViscosity},
        {kSaturationTemperatureArgument}),
    row<satVapourViscosity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Visc2Sat", parameters<"t">, "lepkosc dyn. pary mokrej (X=1)  [Pa*s]",
        {Field::waterTransport, "dynamic viscosity of saturated steam (x = 1)", "Pa·s",
         kEveryAdmittedValue, "Visc2Sat(100)", "1.227554591e-05", kWaterViscosity},
        {kSaturationTemperatureArgument}),
    row<satLiquidConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda1Sat", parameters<"t">, "lambda pary mokrej (X=0)  [W/(K*m)]",
        {Field::waterTransport, "thermal conductivity of saturated water (x = 0)", "W/(m·K)",
         kEveryAdmittedValue, "Lambda1Sat(100)", "0.678803869", kWaterConductivity},
        {kSaturationTemperatureArgument}),
    row<satVapourConductivity, ScalarResult<>, Scalar<kSaturationTemperatureTo374>>(
        "Lambda2Sat", parameters<"t">, "lambda pary mokrej (X=1)   [W/(K*m)]",
        {Field::waterTransport, "thermal conductivity of saturated steam (x = 1)", "W/(m·K)",
         "NaN for 0.01 ≤ t ≤ 0.0151 °C, where the density step of the critical enhancement "
         "falls below the lowest pressure of the formulation",
         "Lambda2Sat(100)", "0.02509316064", kWaterConductivity},
        {kSaturationTemperatureArgument}),

    // Water and steam from temperature and pressure (positions 15-18).
    row<enthalpyTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "h_tp", parameters<"t,p">, "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific enthalpy of water or steam (one phase)", "kJ/kg",
         kEveryAdmittedValue, "h_tp(540, 13.5)", "3437.999288", kWaterAndSteam},
        {kTemperatureArgument, kPressureArgument}),
    row<volumeTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "v_tp", parameters<"t,p">, "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific volume of water or steam (one phase)", "m³/kg",
         kEveryAdmittedValue, "v_tp(540, 13.5)", "0.02529291908", kWaterAndSteam},
        {kTemperatureArgument, kPressureArgument}),
    row<entropyTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "s_tp", parameters<"t,p">, "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]",
        {Field::singlePhase, "specific entropy of water or steam (one phase)", "kJ/(kg·K)",
         kEveryAdmittedValue, "s_tp(300, 10)", "3.249413161", kWaterAndSteam},
        {kTemperatureArgument, kPressureArgument}),
    row<cpTP, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Cp", parameters<"t,p">, "Cp w funkcji t,p   Cp[kJ/(kgK)] t[Cels] p[MPa]",
        {Field::singlePhase, "isobaric specific heat capacity of water or steam (one phase)",
         "kJ/(kg·K)", kEveryAdmittedValue, "Cp(100, 1)", "4.213629969", kWaterAndSteam},
        {kTemperatureArgument, kPressureArgument}),

    // Viscosity and conductivity from temperature and pressure (positions 19-20).
    row<viscosityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Visc", parameters<"t,p">, "lepkosc dyn. w funkcji t,p   Visc[Pa*s] t[Cels] p[MPa]",
        {Field::waterTransport, "dynamic viscosity of water or steam (one phase)", "Pa·s",
         kEveryAdmittedValue, "Visc(540, 13.5)", "3.084056966e-05", kWaterViscosity},
        {kTemperatureArgument, kPressureArgument}),
    row<conductivityTP, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>>(
        "Lambda", parameters<"t,p">, "lambda w funkcji t,p   Lambda[W/(K*m)] t[Cels]] p[MPa]",
        {Field::waterTransport, "thermal conductivity of water or steam (one phase)", "W/(m·K)",
         "NaN for steam at 0.01 to about 0.0153 °C and pressures up to the saturation "
         "pressure, where the density step of the critical enhancement leaves the formulation",
         "Lambda(540, 13.5)", "0.08364003574", kWaterConductivity},
        {kTemperatureArgument, kPressureArgument}),

    // Inverse functions from pressure and entropy or enthalpy (positions 21-28); the host
    // receives s_ph before v_ph.
    row<temperaturePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ps", parameters<"p,s">, "t w funkcji p,s   t[Cels.] p[MPa] s[kJ/(kgK)]",
        {Field::inverse,
         "temperature of water or steam from pressure and entropy (wet steam: "
         "the saturation temperature)",
         "°C", kNoStateOfEntropy, "t_ps(10, 6)", "358.5792018", kWaterAndSteam},
        {kPressureArgument, kEntropyArgument}),
    row<enthalpyPS, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>(
        "h_ps", parameters<"p,s">, "h w funkcji p,s   h[kJ/kg] p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "specific enthalpy of water or steam from pressure and entropy", "kJ/kg",
         kNoStateOfEntropy, "h_ps(10, 6)", "2957.877236", kWaterAndSteam},
        {kPressureArgument, kEntropyArgument}),
    row<volumePS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "v_ps", parameters<"p,s">, "v w funkcji p,s   v[m3/kg] p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "specific volume of water or steam from pressure and entropy", "m³/kg",
         kNoStateOfEntropy, "v_ps(10, 6)", "0.02318282023", kWaterAndSteam},
        {kPressureArgument, kEntropyArgument}),
    row<drynessPS, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ps", parameters<"p,s">, "x - stopien suchosci   p[MPa] s[kJ/(kgK)]",
        {Field::inverse, "dryness fraction from pressure and entropy (not clamped to 0 … 1)", "",
         kDrynessUndefined, "x_ps(1, 5)", "0.6436079379", kWaterAndSteam,
         OutsideMarker::dryness999},
        {kPressureArgument, kEntropyArgument}),
    row<temperaturePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "t_ph", parameters<"p,h">, "t w funkcji p,h   t[Cels.] p[MPa] h[kJ/kg]",
        {Field::inverse,
         "temperature of water or steam from pressure and enthalpy (wet steam: "
         "the saturation temperature)",
         "°C", kNoStateOfEnthalpy, "t_ph(13.5, 3438)", "539.9993142", kWaterAndSteam},
        {kPressureArgument, kEnthalpyArgument}),
    registeredAfterNext(
        row<volumePH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
            "v_ph", parameters<"p,h">, "v w funkcji p,h    v[m3/kg] p[MPa] h[kJ/kg]",
            {Field::inverse, "specific volume of water or steam from pressure and enthalpy",
             "m³/kg", kNoStateOfEnthalpy, "v_ph(13.5, 3438)", "0.02529288856", kWaterAndSteam},
            {kPressureArgument, kEnthalpyArgument})),
    row<entropyPH, ScalarResult<kKilojoulePerJoule>, Scalar<kPressure>,
        Scalar<kUnchecked, kJoulePerKilojoule>>(
        "s_ph", parameters<"p,h">, "s w funkcji p,h    s[kJ/(kgK)] p[MPa] h[kJ/kg]",
        {Field::inverse, "specific entropy of water or steam from pressure and enthalpy",
         "kJ/(kg·K)", kNoStateOfEnthalpy, "s_ph(13.5, 3438)", "6.552343596", kWaterAndSteam},
        {kPressureArgument, kEnthalpyArgument}),
    row<drynessPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "x_ph", parameters<"p,h">, "x - stopien suchosci   p[MPa] h[kJ/kg]",
        {Field::inverse, "dryness fraction from pressure and enthalpy (not clamped to 0 … 1)", "",
         kDrynessUndefined, "x_ph(1, 2000)", "0.6142884297", kWaterAndSteam,
         OutsideMarker::dryness999},
        {kPressureArgument, kEnthalpyArgument}),

    // Viscosity from pressure and enthalpy (position 29).
    row<viscosityPH, ScalarResult<>, Scalar<kPressure>, Scalar<kUnchecked, kJoulePerKilojoule>>(
        "Visc_ph", parameters<"p,h">, "Visc [Pas] p[MPa] h[kJ/kg]",
        {Field::waterTransport,
         "dynamic viscosity of water or steam from pressure and "
         "enthalpy (wet steam: the saturated values mixed by dryness)",
         "Pa·s",
         "NaN where the enthalpy has no state in the formulation (negative, or above the "
         "enthalpy of 800 °C at p)",
         "Visc_ph(13.5, 3438)", "3.084054075e-05", kWaterViscosity},
        {kPressureArgument, kEnthalpyArgument}),

    // Inverse functions from temperature and volume (positions 30-32).
    row<entropyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "s_tv", parameters<"t,v">, "s w funkcji t,v   s[kJ/(kgK)] t[Cels.] v[m3/kg]",
        {Field::inverse, "specific entropy of water or steam from temperature and volume",
         "kJ/(kg·K)", kNoStateOfVolume, "s_tv(300, 0.05)", "6.269068944", kWaterAndSteam},
        {kTemperatureArgument, kVolumeArgument}),
    row<enthalpyTV, ScalarResult<kKilojoulePerJoule>, Scalar<kTemperature>, Scalar<>>(
        "h_tv", parameters<"t,v">, "h w funkcji t,v   h[kJ/kg] t[Cels.] v[m3/kg]",
        {Field::inverse, "specific enthalpy of water or steam from temperature and volume", "kJ/kg",
         kNoStateOfVolume, "h_tv(300, 0.05)", "2940.125876", kWaterAndSteam},
        {kTemperatureArgument, kVolumeArgument}),
    row<pressureTV, ScalarResult<>, Scalar<kTemperature>, Scalar<>>(
        "p_tv", parameters<"t,v">, "p w funkcji t,v   p[MPa] t[Cels.] v[m3/kg]",
        {Field::inverse,
         "pressure of water or steam from temperature and volume (wet steam: "
         "the saturation pressure)",
         "MPa", kNoStateOfVolume, "p_tv(300, 0.05)", "4.603756802", kWaterAndSteam},
        {kTemperatureArgument, kVolumeArgument}),

    // Transport properties of air and flue gas (positions 33-41).
    row<airKinematicViscosity, ScalarResult<>, Scalar<>>(
        "ViscAir", parameters<"t">, "lepkosc kinematyczna powietrza ViscAir[m2/s] t[Cels] ",
        {Field::airAndFluegas, "kinematic viscosity of air", "m²/s", kAnyTemperature,
         "ViscAir(100)", "2.30487903e-05", kAirFit},
        {kTemperatureArgument}),
    row<gasKinematicViscosity, ScalarResult<>, Scalar<>>(
        "ViscGas", parameters<"t">, "lepkosc kinematyczna spalin ViscGas[m2/s] t[Cels]",
        {Field::airAndFluegas, "kinematic viscosity of the reference flue gas", "m²/s",
         kAnyTemperature, "ViscGas(1000)", "0.0001668178599", kGasFit},
        {kTemperatureArgument}),
    row<airConductivity, ScalarResult<>, Scalar<>>(
        "LambdaAir", parameters<"t">, "wsp. przewodzenia powietrza LambdaAir[W/(mK)] t[Cels]",
        {Field::airAndFluegas, "thermal conductivity of air", "W/(m·K)", kAnyTemperature,
         "LambdaAir(100)", "0.03170498739", kAirFit},
        {kTemperatureArgument}),
    row<gasConductivity, ScalarResult<>, Scalar<>>(
        "LambdaGas", parameters<"t">, "wsp. przewodzenia spalin LambdaGas[W/(mK)] t[Cels]",
        {Field::airAndFluegas, "thermal conductivity of the reference flue gas", "W/(m·K)",
         kAnyTemperature, "LambdaGas(1000)", "0.1090234872", kGasFit},
        {kTemperatureArgument}),
    row<gasPrandtlCorrection, ScalarResult<>, Scalar<>>(
        "MPr", parameters<"r">, "poprawka liczby Prandtla spalin od rH2O",
        {Field::airAndFluegas, "factor on the Prandtl number of flue gas for its water vapour", "",
         "none: the fit is evaluated for any r", "MPr(0.11)", "1.00003436", kWaterVapourCorrection},
        {kWaterVapourFractionArgument}),
    row<gasConductivityCorrection, ScalarResult<>, Scalar<>, Scalar<>>(
        "MLambda", parameters<"t,r">, "poprawka lambdy spalin od temp i rH2O",
        {Field::airAndFluegas,
         "factor on the thermal conductivity of flue gas for its water "
         "vapour",
         "", "+∞ at r = 0, NaN for r < 0", "MLambda(1000, 0.05)", "0.92626365",
         kWaterVapourCorrection},
        {kTemperatureArgument, kWaterVapourFractionArgument}),
    row<gasViscosityCorrection, ScalarResult<>, Scalar<>, Scalar<>>(
        "MVisc", parameters<"t,r">, "poprawka lepkosci spalin od temp i rH2O",
        {Field::airAndFluegas,
         "factor on the kinematic viscosity of flue gas for its water "
         "vapour",
         "", "NaN outside about 0.000192 ≤ r ≤ 0.3498", "MVisc(1000, 0.05)", "0.973155506",
         kWaterVapourCorrection},
        {kTemperatureArgument, kWaterVapourFractionArgument}),
    row<airPrandtl, ScalarResult<>, Scalar<>>("PrAir", parameters<"t">, "liczba Prandtla powietrza",
                                              {Field::airAndFluegas, "Prandtl number of air", "",
                                               kAnyTemperature, "PrAir(100)", "0.69273", kAirFit},
                                              {kTemperatureArgument}),
    row<gasPrandtl, ScalarResult<>, Scalar<>>(
        "PrGas", parameters<"t">, "liczba Prandtla spalin",
        {Field::airAndFluegas, "Prandtl number of the reference flue gas", "", kAnyTemperature,
         "PrGas(100)", "0.6685353418", kGasFit},
        {kTemperatureArgument}),

    // Mean specific heats of gases, air and ash (positions 42-48).
    row<meanCpCO2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpCO2", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",
        {Field::airAndFluegas, "mean specific heat of CO2 between 0 °C and t, per normal m³",
         "kJ/(m³·K)", kAnyTemperature, "CpCO2(1000)", "2.23347157", kMeanHeatFit},
        {kTemperatureArgument}),
    row<meanCpN2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpN2", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",
        {Field::airAndFluegas, "mean specific heat of N2 between 0 °C and t, per normal m³",
         "kJ/(m³·K)", kAnyTemperature, "CpN2(1000)", "1.391940469", kMeanHeatFit},
        {kTemperatureArgument}),
    row<meanCpO2, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpO2", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",
        {Field::airAndFluegas, "mean specific heat of O2 between 0 °C and t, per normal m³",
         "kJ/(m³·K)", kAnyTemperature, "CpO2(1000)", "1.477004818", kMeanHeatFit},
        {kTemperatureArgument}),
    row<meanCpH2O, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpH2O", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",
        {Field::airAndFluegas,
         "mean specific heat of water vapour between 0 °C and t, per "
         "normal m³",
         "kJ/(m³·K)", kAnyTemperature, "CpH2O(1000)", "1.716263559", kMeanHeatFit},
        {kTemperatureArgument}),
    row<meanCpAir, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpAir", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",
        {Field::airAndFluegas,
         "mean specific heat of moist air between 0 °C and t, per normal "
         "m³ of dry air",
         "kJ/(m³·K)", kAnyTemperature, "CpAir(1000)", "1.437435826", kMoistAirHeat},
        {kTemperatureArgument}),
    row<airEnthalpy, ScalarResult<>, Scalar<>>(
        "HAir", parameters<"tg">, "h powietrza  - kJ/um3 ",
        {Field::airAndFluegas, "enthalpy of moist air above 0 °C, per normal m³ of dry air",
         "kJ/m³", kAnyTemperature, "HAir(1000)", "1437.435826", kAirEnthalpy},
        {kAirTemperatureArgument}),
    row<meanCpAsh, ScalarResult<kKilojoulePerJoule>, Scalar<>>(
        "CpAsh", parameters<"t">, "Cieplo wlasciwe CP..[kJ/(kgC)] t[Cels]",
        {Field::airAndFluegas, "mean specific heat of ash between 0 °C and t", "kJ/(kg·K)",
         kAnyTemperature, "CpAsh(1000)", "0.9828284615", kAshHeatFit},
        {kTemperatureArgument}),

    // Fuel vector and flue-gas composition (positions 49-63).
    row<theoreticalAir, ScalarResult<>, Fuel>(
        "V0Air", parameters<"Fuel">, "teor. zapotrzebowanie pow.",
        {Field::fuelVector, "theoretical air of one unit of fuel, normal m³", kPerUnitOfFuel,
         kNoFuelKind, "V0Air([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "5.80534",
         kStoichiometry},
        {kFuelVectorArgument}),
    row<fluegasO2Volume, ScalarResult<>, Scalar<>, Fuel>(
        "VO2", parameters<"f,Fuel">, "O2 w spalinach - um3/kg ",
        {Field::fuelVector, "excess oxygen in the flue gas, normal m³ (negative for f < 1)",
         kPerUnitOfFuel, kNoFuelKind, "VO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])",
         "0.24382428", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasN2Volume, ScalarResult<>, Scalar<>, Fuel>(
        "VN2", parameters<"f,Fuel">, "N2 w spalinach - um3/kg ",
        {Field::fuelVector, "nitrogen in the flue gas, normal m³", kPerUnitOfFuel, kNoFuelKind,
         "VN2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "5.51146232", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasCO2Volume, ScalarResult<>, Scalar<>, Fuel>(
        "VCO2", parameters<"f,Fuel">, "CO2 w spalinach - um3/kg ",
        {Field::fuelVector,
         "carbon dioxide in the flue gas, normal m³ (legacy edition: with "
         "the sulphur dioxide); f is not used",
         kPerUnitOfFuel, kNoFuelKind, "VCO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])",
         "1.04496", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasH2OVolume, ScalarResult<>, Scalar<>, Fuel>(
        "VH2O", parameters<"f,Fuel">, "H2O w spalinach - um3/kg ",
        {Field::fuelVector,
         "water vapour in the flue gas with the moisture of the air, normal "
         "m³",
         kPerUnitOfFuel, kNoFuelKind, "VH2O(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])",
         "0.6801591688", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasSO2Volume, ScalarResult<>, Scalar<>, Fuel>(
        "VSO2", parameters<"f,Fuel">, "SO2 w spalinach - um3/kg ",
        {Field::fuelVector,
         "sulphur dioxide in the flue gas, normal m³ (0 for a gas); f is "
         "not used",
         kPerUnitOfFuel, kNoFuelKind, "VSO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])",
         "0.0069975", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}, kCurrentSet),
    row<fluegasVolume, ScalarResult<>, Scalar<>, Fuel>(
        "VGas", parameters<"f,Fuel">, "H2O w spalinach - um3/kg ",
        {Field::fuelVector, "total wet flue gas, normal m³", kPerUnitOfFuel, kNoFuelKind,
         "VGas(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "7.487400746", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    describedInLegacy(
        row<fluegasCO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
            "rCO2", parameters<"f,Fuel">, "rCO2 - udzial w spalinach - ",
            {Field::fuelVector, "volume fraction of carbon dioxide in the flue gas", "", kNoFluegas,
             "rCO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.139562451",
             kStoichiometry},
            {kExcessAirArgument, kFuelVectorArgument}),
        "rCO2 - udzialw spalinach - "),
    row<fluegasH2OFraction, ScalarResult<>, Scalar<>, Fuel>(
        "rH2O", parameters<"f,Fuel">, "rH2O - udzial w spalinach - ",
        {Field::fuelVector, "volume fraction of water vapour in the flue gas", "", kNoFluegas,
         "rH2O(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.09084049217",
         kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rO2", parameters<"f,Fuel">, "rO2 - udzial w spalinach - ",
        {Field::fuelVector, "volume fraction of oxygen in the flue gas", "", kNoFluegas,
         "rO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.03256460931",
         kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}, kCurrentSet),
    row<fluegasN2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rN2", parameters<"f,Fuel">, "rN2 - udzialw spalinach - ",
        {Field::fuelVector, "volume fraction of nitrogen in the flue gas", "", kNoFluegas,
         "rN2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.7360982145", kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}, kCurrentSet),
    row<fluegasSO2Fraction, ScalarResult<>, Scalar<>, Fuel>(
        "rSO2", parameters<"f,Fuel">, "rSO2 - udzialw spalinach - ",
        {Field::fuelVector, "volume fraction of sulphur dioxide in the flue gas", "", kNoFluegas,
         "rSO2(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.0009345699847",
         kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}, kCurrentSet),
    row<fluegasAshConcentration, ScalarResult<>, Scalar<>, Fuel>(
        "CAsh", parameters<"f,Fuel">, "CAsh w spalinach - um3/kg ",
        {Field::fuelVector, "fly ash per mass of flue gas (A·a)/(1.306·f·V0 + 1 − A)", "kg/kg",
         kNoFuelKind, "CAsh(1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "0.01818525529",
         kStoichiometry},
        {kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasHeatCapacity, ScalarResult<>, Scalar<>, Scalar<>, Fuel>(
        "CpGas", parameters<"tg,f,Fuel">, "Cp spalin - kJ/(K*kg) ",
        {Field::fuelVector,
         "mean heat capacity between 0 °C and tg of the flue gas of one unit "
         "of fuel (with the carried-off ash of a solid fuel)",
         "kJ/(kg·K) (a gas: kJ/(m³·K))", kNoFuelKind,
         "CpGas(1000, 1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "11.72551577",
         kFluegasHeat},
        {kFluegasTemperatureArgument, kExcessAirArgument, kFuelVectorArgument}),
    row<fluegasEnthalpy, ScalarResult<>, Scalar<>, Scalar<>, Fuel>(
        "HGas", parameters<"tg,f,Fuel">, "H spalin - kJ/(K*kg) ",
        {Field::fuelVector,
         "enthalpy above 0 °C of the flue gas of one unit of fuel, "
         "tg·CpGas",
         "kJ/kg (a gas: kJ/m³)", kNoFuelKind,
         "HGas(1000, 1.2, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "11725.51577",
         kFluegasHeat},
        {kFluegasTemperatureArgument, kExcessAirArgument, kFuelVectorArgument}),

    // Mean temperature differences (positions 64-67).
    row<ratioChecked<crossCorrectionFactor>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("FiCross", parameters<"n,tsp1,tsp2,t1,t2">, "wsp. korekcji wym. typu cross",
                  {Field::heatExchange,
                   "correction factor of cross flow with n passes on the counterflow "
                   "log-mean difference",
                   "", kNoCrossFlowValue, "FiCross(2, 900, 700, 400, 540)", "0.9908463039",
                   kCrossFlow},
                  {kPassesArgument, kGasInletArgument, kGasOutletArgument, kHeatedInletArgument,
                   kHeatedOutletArgument}),
    row<ratioChecked<lmtdCross>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCross", parameters<"n,tsp1,tsp2,t1,t2">, "log.dt dla wym. typu cross",
        {Field::heatExchange, "mean temperature difference of cross flow with n passes", "K",
         kNoCrossFlowValue, "dtCross(2, 900, 700, 400, 540)", "326.0765171", kCrossFlowMean},
        {kPassesArgument, kGasInletArgument, kGasOutletArgument, kHeatedInletArgument,
         kHeatedOutletArgument}),
    row<lmtdCounterflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCounterflow", parameters<"tsp1,tsp2,t1,t2">, "log.dt dla przeciwpradu",
        {Field::heatExchange, "log-mean temperature difference of counterflow", "K", kNoLogMean,
         "dtCounterflow(900, 700, 400, 540)", "329.0888969", kLogMean},
        {kGasInletArgument, kGasOutletArgument, kHeatedInletArgument, kHeatedOutletArgument}),
    row<lmtdCoflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCoflow", parameters<"tsp1,tsp2,t1,t2">, "log.dt dla wspolpradu",
        {Field::heatExchange, "log-mean temperature difference of parallel flow", "K", kNoLogMean,
         "dtCoflow(900, 700, 400, 540)", "298.3936898", kLogMean},
        {kGasInletArgument, kGasOutletArgument, kHeatedInletArgument, kHeatedOutletArgument}),

    // Convection, radiation and gas emissivity (positions 68-74).
    row<gasEmissivity, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "EmisGas", parameters<"tg,f,s,Fuel">, "emisyjnosc spalin - ",
        {Field::heatExchange,
         "emissivity of the flue gas of a layer s at 1 bar, the fly ash of "
         "a solid fuel included",
         "", kNoFuelKind, "EmisGas(1100, 1.2, 5, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])",
         "0.6915133115", kGasEmissivity},
        {kFluegasTemperatureArgument, kExcessAirArgument,
         ArgumentDoc{"m", "thickness of the radiating layer"}, kFuelVectorArgument}),
    row<alphaConvInline, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("Alfa1c", parameters<"tg,vel,r,dz,s1,s2,z2">, "wsp. wnikania od spalin - ",
                  {Field::heatExchange,
                   "heat-transfer coefficient of flue gas across an in-line tube "
                   "bank",
                   "W/(m²·K)", kNoCorrectedGasProperty,
                   "Alfa1c(900, 10, 0.08, 0.038, 0.1, 0.09, 12)", "71.32344061", kInlineBank},
                  {kFluegasTemperatureArgument, kGasVelocityArgument, kWaterVapourFractionArgument,
                   kOuterDiameterArgument, kTransversePitchArgument, kLongitudinalPitchArgument,
                   kRowsArgument}),
    row<alphaConvStaggered, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>>(
        "Alfa1s", parameters<"tg,vel,r,dz,s1,s2,z2">, "wsp. wnikania od spalin - ",
        {Field::heatExchange,
         "heat-transfer coefficient of flue gas across a staggered tube "
         "bank",
         "W/(m²·K)", kNoCorrectedGasProperty, "Alfa1s(900, 10, 0.08, 0.038, 0.1, 0.09, 12)",
         "81.41789771", kStaggeredBank},
        {kFluegasTemperatureArgument, kGasVelocityArgument, kWaterVapourFractionArgument,
         kOuterDiameterArgument, kTransversePitchArgument, kLongitudinalPitchArgument,
         kRowsArgument}),
    row<alphaConvStaggeredAir, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>(
        "Alfa1sAir", parameters<"tair,vel,dz,s1,s2,z2">, "wsp. wnikania od powietrza - ",
        {Field::heatExchange, "heat-transfer coefficient of air across a staggered tube bank",
         "W/(m²·K)", kNoGeometry, "Alfa1sAir(200, 8, 0.038, 0.1, 0.09, 12)", "70.44315776",
         kStaggeredBankOfAir},
        {kAirTemperatureArgument, ArgumentDoc{"m/s", "air velocity"}, kOuterDiameterArgument,
         kTransversePitchArgument, kLongitudinalPitchArgument, kRowsArgument}),
    row<alphaConvGasInTube, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "Alfa2Gas", parameters<"tg,vel,r,dw">, "wsp. wnikania od spalin - ",
        {Field::heatExchange,
         "heat-transfer coefficient of flue gas flowing along inside "
         "tubes",
         "W/(m²·K)", kNoCorrectedGasProperty, "Alfa2Gas(900, 15, 0.08, 0.05)", "33.66260491",
         kTubeFlowOfGas},
        {kFluegasTemperatureArgument, kGasVelocityArgument, kWaterVapourFractionArgument,
         kInnerDiameterArgument}),
    row<alphaRadiation, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>>(
        "Alfar", parameters<"tg,tsurf,emis">, "wsp. promieniowania spalin - ",
        {Field::heatExchange, "radiation coefficient of flue gas to a wall of emissivity 0.85",
         "W/(m²·K)", "NaN for tsurf = tg", "Alfar(900, 500, 0.2)", "37.0315648", kGasRadiation},
        {kFluegasTemperatureArgument, ArgumentDoc{"°C", "wall surface temperature"},
         ArgumentDoc{"", "emissivity of the flue gas"}}),
    row<alphaConvWater, ScalarResult<>, Scalar<kTemperature>, Scalar<kPressure>, Scalar<>,
        Scalar<>>("Alfa2", parameters<"t,p,vel,dw">, "wsp. konwekcji dla wody - omywanie wzdluzne",
                  {Field::heatExchange,
                   "heat-transfer coefficient of water or steam flowing along "
                   "inside tubes",
                   "W/(m²·K)",
                   "NaN where the water and steam properties have no value; zero diameters or "
                   "velocities give ±∞ or NaN",
                   "Alfa2(480, 13.5, 15, 0.03)", "2909.405498", kTubeFlowOfWater},
                  {kTemperatureArgument, kPressureArgument, ArgumentDoc{"m/s", "velocity"},
                   kInnerDiameterArgument}),

    // Combustion temperatures and air heater (positions 75-78).
    row<adiabaticTemperature, ScalarResult<>, Scalar<>, Scalar<>, Fuel>(
        "Tadiab", parameters<"f,Q,Fuel">, "Temp adiabatyczna spalin - Cels.",
        {Field::heatExchange, "adiabatic temperature of the flue gas for the heat input Q", "°C",
         "NaN for a heat input the flue gas cannot take up, or a fuel row no formula takes",
         "Tadiab(1.2, 25000, [0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "1972.211793",
         kAdiabaticBalance},
        {kExcessAirArgument, kHeatInputArgument, kFuelVectorArgument}),
    row<findFurnaceExitTemperature, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "FindtKpBis", parameters<"tg, f, Q, Bo, Fkp, s, Psi, M, Fuel">,
        "Temp spalin na wylocie z komory - Cels.",
        {Field::heatExchange,
         "furnace exit temperature consistent with its heat balance, "
         "iterated from tg",
         "°C", kNoFurnaceExit, kFurnaceExitSearchExample, "962.0450769", kFurnaceIterated},
        {ArgumentDoc{"°C", "starting value of the furnace exit temperature"}, kExcessAirArgument,
         kHeatInputArgument, kFuelFlowArgument, kFurnaceWallArgument, kRadiatingLayerArgument,
         kWallEfficiencyArgument, kFurnaceParameterArgument, kFuelVectorArgument}),
    row<furnaceExitTemperature, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "tKpBis", parameters<"tg, f, Q, Bo, Fkp, s, Psi, M, Fuel">,
        "Temp spalin na wylocie z komory - Cels.",
        {Field::heatExchange,
         "furnace exit temperature from the heat balance at the assumed "
         "exit temperature tg",
         "°C", kNoFurnaceExit, kFurnaceExitExample, "971.3900204", kFurnaceOnce},
        {ArgumentDoc{"°C", "assumed furnace exit temperature"}, kExcessAirArgument,
         kHeatInputArgument, kFuelFlowArgument, kFurnaceWallArgument, kRadiatingLayerArgument,
         kWallEfficiencyArgument, kFurnaceParameterArgument, kFuelVectorArgument}),
    row<rotaryAirHeaterCoefficient, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Fuel>(
        "kLUVO", parameters<"tair, tg, fair, f, B, Psi, deff, A, FL, Fuel">,
        "Wsp. przenikania LUVO",
        {Field::heatExchange,
         "overall heat-transfer coefficient of a rotary regenerative air "
         "heater",
         "W/(m²·K)", kNoFuelKind, kAirHeaterExample, "18.02579518", kAirHeater},
        {ArgumentDoc{"°C", "mean air temperature"}, ArgumentDoc{"°C", "mean flue-gas temperature"},
         ArgumentDoc{"", "air through the heater over the theoretical air"}, kExcessAirArgument,
         kFuelFlowArgument, ArgumentDoc{"", "factor on the coefficient"},
         ArgumentDoc{"m", "equivalent channel diameter"},
         ArgumentDoc{"", "coefficient of the element correlation"},
         ArgumentDoc{"m²", "free flow area of the rotor"}, kFuelVectorArgument}),

    // Biomass resolved into species (position 79).
    row<biomassSpecies, RowResult<kSpeciesCount>, BiomassRow<6>>(
        "XBspec", parameters<"Fuel">, "Sklad biomasy - kmol/kg ",
        {Field::compositionRows,
         "biomass as pseudo-species [H2O, CO2, CO, H2, C]: moisture, "
         "volatile CO2, CO and H2, char carbon",
         "kmol/kg", kIncompleteBiomass, "XBspec([0.2, 0.01, 0.5, 0.06, 0.44, 0.82])",
         "[0.01111111111, 0.0006583333333, 0.02040833333, 0.0237, 0.01185]", kBiomassSpecies},
        {kBiomassRowArgument}),

    // Coal and fuel gas from composition rows (positions 80-89).
    row<coalAirDemand, ScalarResult<>, CoalRow<9>>(
        "V0AirC", parameters<"Fuel">, "Zapotrzebowanie na powietrze dla wegla - um3/kg ",
        {Field::compositionRows, "theoretical air of coal, normal m³ per kg", "m³/kg",
         kIncompleteCoal, "V0AirC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9])", "5.8053375",
         kStoichiometry},
        {kCoalRowArgument}),
    row<coalFluegas, RowResult<kFluegasColumns>, CoalRow<8>, Scalar<>>(
        "VspC", parameters<"Fuel,f">, "Sklad spalin z wegla - um3/kg ",
        {Field::compositionRows,
         "flue gas of coal as the row [H2O, CO2 + SO2, O2, N2], normal "
         "m³ per kg",
         "m³/kg", kIncompleteCoal, "VspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1.2)",
         "[0.6801591205, 1.0519575, 0.243824175, 5.51145995]", kStoichiometry},
        {kCoalRowArgument, kExcessAirArgument}),
    row<coalFluegasVolume, ScalarResult<>, CoalRow<9>, Scalar<>>(
        "VtspC", parameters<"Fuel,f">, "Calkowita ilosc spalin z wegla - um3/kg ",
        {Field::compositionRows, "total flue gas of coal, normal m³ per kg", "m³/kg",
         kIncompleteCoal, "VtspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1.2)",
         "7.487400746", kStoichiometry},
        {kCoalRowArgument, kExcessAirArgument}),
    row<coalFluegasHeatCapacity, ScalarResult<>, CoalRow<9>, Scalar<>, Scalar<>>(
        "CpspC", parameters<"Fuel,tg,f">, "pojemnosc cieplna spalin z wegla - um3/kg ",
        {Field::compositionRows,
         "mean heat capacity between 0 °C and tg of the flue gas and "
         "carried-off ash of 1 kg of coal",
         "kJ/(kg·K)", kIncompleteCoal,
         "CpspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1000, 1.2)", "11.72551223",
         kFluegasHeat},
        {kCoalRowArgument, kFluegasTemperatureArgument, kExcessAirArgument}),
    row<coalFluegasEnthalpy, ScalarResult<>, CoalRow<9>, Scalar<>, Scalar<>>(
        "HspC", parameters<"Fuel,tg,f">, "entalpia cieplna spalin z wegla - um3/kg ",
        {Field::compositionRows,
         "enthalpy above 0 °C of the flue gas and carried-off ash of "
         "1 kg of coal, tg·CpspC",
         "kJ/kg", kIncompleteCoal, "HspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], 1000, 1.2)",
         "11725.51223", kFluegasHeat},
        {kCoalRowArgument, kFluegasTemperatureArgument, kExcessAirArgument}),
    row<fuelGasAirDemand, ScalarResult<>, GasRow<12>>(
        "V0AirG", parameters<"Fuel">, "Zapotrzebowanie na powietrze dla gazu - um3/um3 ",
        {Field::compositionRows, "theoretical air of a fuel gas, normal m³ per normal m³", "m³/m³",
         kIncompleteGas, "V0AirG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0])", "9.6152",
         kStoichiometry},
        {kGasRowArgument}),
    row<fuelGasFluegas, RowResult<kFluegasColumns>, GasRow<11>, Scalar<>>(
        "VspG", parameters<"Fuel,f">, "Sklad spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "flue gas of a fuel gas as the row [H2O, CO2, O2, N2], normal "
         "m³ per normal m³",
         "m³/m³", kIncompleteGas, "VspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1.2)",
         "[2.15480472, 1.025, 0.4038384, 9.1302096]", kStoichiometry},
        {kGasRowArgument, kExcessAirArgument}),
    row<fuelGasFluegasVolume, ScalarResult<>, GasRow<12>, Scalar<>>(
        "VtspG", parameters<"Fuel,f">, "Calkowita ilosc spalin z gazu - um3/um3 ",
        {Field::compositionRows, "total flue gas of a fuel gas, normal m³ per normal m³", "m³/m³",
         kIncompleteGas, "VtspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1.2)",
         "12.71385272", kStoichiometry},
        {kGasRowArgument, kExcessAirArgument}),
    row<fuelGasFluegasHeatCapacity, ScalarResult<>, GasRow<12>, Scalar<>, Scalar<>>(
        "CpspG", parameters<"Fuel,tg,f">, "pojemnosc cieplna spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "mean heat capacity between 0 °C and tg of the flue gas of "
         "1 normal m³ of a fuel gas",
         "kJ/(m³·K)", kIncompleteGas,
         "CpspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1000, 1.2)", "19.29270067",
         kFluegasHeat},
        {kGasRowArgument, kFluegasTemperatureArgument, kExcessAirArgument}),
    row<fuelGasFluegasEnthalpy, ScalarResult<>, GasRow<12>, Scalar<>, Scalar<>>(
        "HspG", parameters<"Fuel,tg,f">, "entalpia cieplna spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "enthalpy above 0 °C of the flue gas of 1 normal m³ of a fuel "
         "gas, tg·CpspG",
         "kJ/m³", kIncompleteGas,
         "HspG([0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0], 1000, 1.2)", "19292.70067",
         kFluegasHeat},
        {kGasRowArgument, kFluegasTemperatureArgument, kExcessAirArgument}),

    // Biomass with partial conversion (positions 90-95).
    row<biomassAirDemand, ScalarResult<>, BiomassRow<7>>(
        "V0AirB", parameters<"Fuel">, "Zapotrzebowanie na powietrze dla biomasy - um3/kg ",
        {Field::compositionRows, "theoretical air of biomass, normal m³ per kg", "m³/kg",
         kIncompleteBiomass, "V0AirB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82])", "3.6339842",
         kBiomassAir},
        {kBiomassRowArgument}),
    row<biomassProducts, RowResult<kProductCount>, BiomassRow<6>, Scalar<>, Scalar<>>(
        "VspB", parameters<"Fuel, r, f">, "Sklad spalin z biomasy - kmol/kg ",
        {Field::compositionRows,
         "products of biomass at conversion r as the row [H2O, CO2, CO, "
         "H2, O2, N2, unburnt char]",
         "m³/kg (the unburnt char: kg/kg)", kIncompleteBiomass,
         "VspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1, 1.2)",
         "[0.7797688889, 0.7373333333, 0, 0, 0.1518906667, 3.44943704, 0]", kBiomassConversion,
         OutsideMarker::nan, kBiomassProductUnits},
        {kBiomassRowArgument, kConversionArgument, kBiomassExcessAirArgument}),
    row<biomassProductVolume, ScalarResult<>, BiomassRow<7>, Scalar<>, Scalar<>>(
        "VtspB", parameters<"Fuel,r,f">, "Calkowita ilosc spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "total gas volume of the products of biomass at conversion r "
         "(char not counted), normal m³ per kg",
         "m³/kg", kIncompleteBiomass, "VtspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1, 1.2)",
         "5.118429929", kBiomassConversion},
        {kBiomassRowArgument, kConversionArgument, kBiomassExcessAirArgument}),
    row<biomassProductHeatCapacity, ScalarResult<>, BiomassRow<7>, Scalar<>, Scalar<>, Scalar<>>(
        "CpspB", parameters<"Fuel,tg,r,f">, "pojemnosc cieplna spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "mean heat capacity between 0 °C and tg of the products, the "
         "unconverted solid and its water, per kg of biomass",
         "kJ/(kg·K)", kIncompleteBiomass, "CpspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1000, 1, 1.2)",
         "8.010856224", kBiomassHeat},
        {kBiomassRowArgument, kFluegasTemperatureArgument, kConversionArgument,
         kBiomassExcessAirArgument}),
    row<biomassProductEnthalpy, ScalarResult<>, BiomassRow<7>, Scalar<>, Scalar<>, Scalar<>>(
        "HspB", parameters<"Fuel,tg,r,f">, "entalpia cieplna spalin z gazu - um3/um3 ",
        {Field::compositionRows,
         "enthalpy above 0 °C of the products, the unconverted solid and "
         "its water, per kg of biomass, tg·CpspB",
         "kJ/kg", kIncompleteBiomass, "HspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 1000, 1, 1.2)",
         "8010.856224", kBiomassHeat},
        {kBiomassRowArgument, kFluegasTemperatureArgument, kConversionArgument,
         kBiomassExcessAirArgument}),
    row<biomassHeatingValue, ScalarResult<>, BiomassRow<7>, Scalar<>, Scalar<>>(
        "QwB", parameters<"Fuel,r,f">, "wartosc opalowa biomasy i produktow - kJ/kg ",
        {Field::compositionRows,
         "heating value left in the unconverted biomass and the "
         "combustible products (negative for r > 1)",
         "kJ/kg", kIncompleteBiomass, "QwB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 0.5, 1.2)",
         "7865.643667", kBiomassHeatingValue},
        {kBiomassRowArgument, kConversionArgument, kBiomassExcessAirArgument}),

    // Single-phase friction (positions 96-99).
    row<colebrookLambda, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>>(
        "DragColebrook", parameters<"Re, d, eps">, "DragColebrook",
        {Field::hydraulics, "Darcy friction factor of the Colebrook equation", "", kNoColebrookRoot,
         "DragColebrook(1e5, 0.05, 0.0001)", "0.02501297714", kColebrookFriction},
        {ArgumentDoc{"", "Reynolds number"}, kInnerDiameterArgument, kRoughnessArgument}),
    row<frictionPerLength, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict", parameters<"w,d,eps,rho,visc">, "Friction factor",
        {Field::hydraulics, "friction coefficient per length λ/d, Re = rho·w·d/visc", "1/m",
         kNoColebrookRoot, "cFrict(2, 0.05, 0.0001, 800, 0.0001)", "0.4722040461",
         kColebrookFriction},
        {ArgumentDoc{"m/s", "velocity"}, kInnerDiameterArgument, kRoughnessArgument,
         ArgumentDoc{"kg/m³", "density"}, ArgumentDoc{"Pa·s", "dynamic viscosity"}}),
    row<frictionPerLengthG, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict1", parameters<"G,d,eps,p">, "Friction factor",
        {Field::hydraulics,
         "friction coefficient per length λ/d of saturated water at p, "
         "Re = G·d/μ′",
         "1/m", kNoSaturatedColebrook, "cFrict1(1000, 0.05, 0.0001, 10)", "0.4735698211",
         kColebrookOfWater},
        {kMassFluxArgument, kInnerDiameterArgument, kRoughnessArgument,
         kSaturationPressureArgument}),
    row<frictionPerLengthW, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "cFrict2", parameters<"w,d,eps,p">, "Friction factor",
        {Field::hydraulics,
         "friction coefficient per length λ/d of saturated water at p and "
         "velocity w",
         "1/m", kNoSaturatedColebrook, "cFrict2(1.5, 0.05, 0.0001, 10)", "0.473386979",
         kColebrookOfWater},
        {ArgumentDoc{"m/s", "velocity"}, kInnerDiameterArgument, kRoughnessArgument,
         kSaturationPressureArgument}),

    // Void fraction and two-phase multipliers (positions 100-107).
    row<volumetricFraction, ScalarResult<>, Scalar<>, Scalar<>>(
        "volFraction", parameters<"x, p">, "volumetric fraction",
        {Field::hydraulics, "homogeneous volumetric vapour fraction of saturated water and steam",
         "", kNoSaturatedProperties, "volFraction(0.3, 10)", "0.841575053", kHomogeneous},
        {kDrynessArgument, kSaturationPressureArgument}),
    row<voidFractionThom, ScalarResult<>, Scalar<>, Scalar<>>(
        "voidFraction_Thom", parameters<"x, p">, "void fraction (Thom)",
        {Field::hydraulics, "void fraction of saturated water and steam after Thom", "",
         kNoSaturatedProperties, "voidFraction_Thom(0.3, 10)", "0.7581775526", kThomVoid},
        {kDrynessArgument, kSaturationPressureArgument}),
    row<voidFractionVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "voidFraction_VDI", parameters<"G,d,eps,p,x">, "void fraction (VDI)",
        {Field::hydraulics, "void fraction of saturated water and steam by the VDI method", "",
         "NaN where the saturated properties at p have no value, and in the separated-flow "
         "regime for eps ≤ 0",
         "voidFraction_VDI(1000, 0.05, 0.0001, 10, 0.3)", "0.8185459041", kVdiVoid},
        {kMassFluxArgument, kInnerDiameterArgument, kRoughnessArgument, kSaturationPressureArgument,
         kDrynessArgument}),
    row<multiplierThom, ScalarResult<>, Scalar<>, Scalar<>>(
        "MultiplierTP_Thom", parameters<"x, p">, "Friction Multiplier (Thom)",
        {Field::hydraulics,
         "two-phase friction multiplier (1 − x)/(1 − α) after Thom (not "
         "squared)",
         "", kNoSaturatedProperties, "MultiplierTP_Thom(0.3, 10)", "2.894685781", kThomMultiplier},
        {kDrynessArgument, kSaturationPressureArgument}),
    row<multiplierAwada, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_Awada", parameters<"G, d, eps, x, p">, "Friction Multiplier (Awada)",
        {Field::hydraulics, "two-phase friction multiplier after Awada", "", kNoSaturatedProperties,
         "MultiplierTP_Awada(1000, 0.05, 0.0001, 0.3, 10)", "4.385892283", kAwada},
        {kMassFluxArgument, kInnerDiameterArgument, kRoughnessArgument, kDrynessArgument,
         kSaturationPressureArgument}),
    row<multiplierFriedel, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_Friedel", parameters<"G, d, eps, x, p">, "Friction Multiplier (Friedel)",
        {Field::hydraulics, "two-phase friction multiplier after Friedel", "",
         kNoSaturatedProperties, "MultiplierTP_Friedel(1000, 0.05, 0.0001, 0.3, 10)", "5.755323516",
         kFriedel},
        {kMassFluxArgument, kInnerDiameterArgument, kRoughnessArgument, kDrynessArgument,
         kSaturationPressureArgument}),
    row<multiplierVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "MultiplierTP_VDI", parameters<"G, d, p, x">, "MultiplierTP_VDI",
        {Field::hydraulics, "two-phase friction multiplier of the VDI method", "",
         kVDINotApplicable, "MultiplierTP_VDI(1000, 0.05, 10, 0.3)", "4.162588673", kVdiMultiplier,
         OutsideMarker::vdiZero},
        {kMassFluxArgument, kInnerDiameterArgument, kSaturationPressureArgument, kDrynessArgument}),
    row<frictionGradientVDI, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "PressureDropFrictionTP_VDI", parameters<"G, d, eps, p, x">, "PressureDropFrictionTP_VDI",
        {Field::hydraulics, "frictional pressure gradient of a two-phase flow by the VDI method",
         "Pa/m", kVDINotApplicable, "PressureDropFrictionTP_VDI(1000, 0.05, 0.0001, 10, 0.3)",
         "1427.753974", kVdiGradient, OutsideMarker::vdiZero},
        {kMassFluxArgument, kInnerDiameterArgument, kRoughnessArgument, kSaturationPressureArgument,
         kDrynessArgument}),

    // Heated evaporator tube (position 108).
    row<twoPhaseDrop, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>, Scalar<>, Scalar<>>(
        "TwoPhaseDrop", parameters<"Dw, P1, i1, n, d, l, H, ksi, Q">, "TwoPhaseDrop",
        {Field::hydraulics,
         "pressure difference between inlet and outlet of a heated vertical "
         "evaporator panel: friction, local losses and static head",
         "Pa",
         "0 for l ≤ 0 or H ≤ 0; NaN or ±∞ for Dw, n or d = 0; NaN where the water and steam "
         "properties at P1 have no value",
         "TwoPhaseDrop(10, 15, 1200, 100, 0.05, 30, 25, 2, 8000)", "125778.8842", kHeatedTube},
        {ArgumentDoc{"kg/s", "water mass flow"}, ArgumentDoc{"MPa", "inlet pressure"},
         ArgumentDoc{"kJ/kg", "inlet specific enthalpy"},
         ArgumentDoc{"", "number of parallel tubes"}, kInnerDiameterArgument,
         ArgumentDoc{"m", "tube length"}, ArgumentDoc{"m", "panel height"},
         ArgumentDoc{"", "sum of the local-loss coefficients"},
         ArgumentDoc{"kW", "heat absorbed by the panel"}}),
};
// clang-format on

constexpr std::size_t catalogueSize = std::size(catalogue);

namespace {

constexpr std::size_t rowsIn(FunctionSet set) {
    std::size_t n = 0;
    for (const CatalogueRow& row : catalogue)
        n += inSet(row, set) ? 1 : 0;
    return n;
}

// The records of a function set: its rows' records in catalogue order, with its descriptions.
template <FunctionSet set> constexpr std::array<FunctionRecord, rowsIn(set)> recordsOf() {
    std::array<FunctionRecord, rowsIn(set)> records{};
    std::size_t next = 0;
    for (const CatalogueRow& row : catalogue) {
        if (!inSet(row, set))
            continue;
        records[next] = row.record;
        if (set == FunctionSet::legacy && row.legacyDescription != nullptr)
            records[next].description = row.legacyDescription;
        ++next;
    }
    return records;
}

// Not const: the host receives them as its interface declares, and may keep them.
constinit std::array currentRecords = recordsOf<FunctionSet::current>();
constinit std::array legacyRecords = recordsOf<FunctionSet::legacy>();

} // namespace

std::span<FunctionRecord> registeredRecords(Edition edition) {
    switch (traits(edition).functions) {
    case FunctionSet::current:
        return currentRecords;
    case FunctionSet::legacy:
        return legacyRecords;
    }
    return {};
}

const CatalogueRow* findFunction(std::string_view name, Edition edition) {
    for (const CatalogueRow& row : catalogue)
        if (inEdition(row, edition) && name == row.record.name)
            return &row;
    return nullptr;
}

const char* registeredDescription(const CatalogueRow& row, Edition edition) {
    if (traits(edition).functions == FunctionSet::legacy && row.legacyDescription != nullptr)
        return row.legacyDescription;
    return row.record.description;
}

} // namespace boilerfn::host
