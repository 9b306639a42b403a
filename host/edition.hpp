// The editions a host library is built as, and all that tells them apart in the catalogue:
// the set of functions each registers with their strings, the unit of the components of a
// fuel vector, and the formulation its water and steam core follows. Everything of an
// edition is read from its traits here; an edition more is one enumerator and one entry of
// kEditionTraits (and its core, chosen at build time).
#pragma once

#include <cstdint>

namespace boilerfn::host {

enum class Edition : std::uint8_t { current, legacy, if97 };

// The functions an edition registers, with their parameter strings and descriptions: the
// current set of 108, and the legacy set of 104 (without VSO2, rO2, rN2 and rSO2, and with
// the description of rCO2 worded otherwise).
enum class FunctionSet : std::uint8_t { current, legacy };

// The published formulations an edition's water and steam core follows, as its
// documentation names them.
struct SteamFormulation {
    const char* properties;   // the thermodynamic properties and the saturation line
    const char* viscosity;    // the dynamic viscosity
    const char* conductivity; // the thermal conductivity
};

struct EditionTraits {
    const char* name; // as the programs and modules name it: "current", "legacy"
    FunctionSet functions;
    const char* fuelUnit; // English unit of the components of a fuel vector (layout A)
    SteamFormulation steam;
};

// The library's own water and steam core, that of the current and the legacy edition.
inline constexpr SteamFormulation kOwnSteamFormulation{
    "the library's own formulation of water and steam: the liquid by the sub-region 1 "
    "equation of IFC-67 (the 1967 IFC formulation for industrial use) with two added terms, "
    "steam and dense fluid by three Helmholtz-function equations in temperature and volume, "
    "the saturation line by closed-form series",
    "the IAPS equation for the viscosity of water substance (1975), μ = μ0·μ1 without a "
    "critical enhancement",
    "the IAPS equation for the thermal conductivity of water substance (1977), "
    "λ = λ0·λ1 + λ2 with the critical enhancement λ2",
};

// The water and steam core of the IF97 edition.
inline constexpr SteamFormulation kIf97SteamFormulation{
    "IAPWS-IF97, the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of "
    "Water and Steam (Revised Release IAPWS R7-97(2012)), regions 1 to 4, with the backward "
    "equations of its supplementary releases finished by Newton's iteration on the forward "
    "equations",
    "the IAPWS Formulation 2008 for the Viscosity of Ordinary Water Substance (IAPWS R12-08) "
    "in its form for industrial use, without a critical enhancement, on IF97 densities",
    "the IAPWS Formulation 2011 for the Thermal Conductivity of Ordinary Water Substance "
    "(IAPWS R15-11) with its critical enhancement evaluated from IAPWS-IF97 as the release "
    "recommends for industrial use",
};

inline constexpr EditionTraits kEditionTraits[] = {
    {"current", FunctionSet::current,                                              "fractions",kOwnSteamFormulation                                                                                               },
 // The legacy combustion model reads a fuel vector in percent.
    { "legacy",  FunctionSet::legacy, "percent (the carried-off ash fraction a as a fraction)",
     kOwnSteamFormulation                                                                                            },
 // The current edition's functions and combustion model on the IAPWS-IF97 steam core.
    {   "if97", FunctionSet::current,                                              "fractions", kIf97SteamFormulation},
};
inline constexpr int kEditionCount = sizeof kEditionTraits / sizeof kEditionTraits[0];

constexpr const EditionTraits& traits(Edition edition) {
    return kEditionTraits[static_cast<int>(edition)];
}

// The edition this library is built as (host/edition.cpp, compiled once per edition).
extern const Edition builtEdition;

} // namespace boilerfn::host
