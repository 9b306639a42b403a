// English texts that go with the catalogue: field headings, the unit of fuel components and
// the references in each edition, the editions an example holds in, the glosses of the host's
// error codes; and the values of the markers.
#include "host/catalogue.hpp"

#include <string_view>
#include <utility>

#include "boilerfn/hydraulics.hpp"
#include "boilerfn/steam.hpp"
#include "host/errors.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn::host {

const char* fieldTitle(Field field) {
    switch (field) {
    case Field::saturationLine:
        return "saturation line";
    case Field::saturatedStates:
        return "saturated water and steam";
    case Field::singlePhase:
        return "water and steam from temperature and pressure";
    case Field::inverse:
        return "water and steam from (p, h), (p, s) and (t, v)";
    case Field::waterTransport:
        return "viscosity and conductivity of water and steam";
    case Field::airAndFluegas:
        return "air and flue gas";
    case Field::fuelVector:
        return "fuel vector and flue-gas composition";
    case Field::compositionRows:
        return "coal, fuel gas and biomass on composition rows";
    case Field::heatExchange:
        return "heat exchange";
    case Field::hydraulics:
        return "hydraulics";
    }
    return "";
}

double markerValue(OutsideMarker marker) {
    switch (marker) {
    case OutsideMarker::dryness999:
        return kNoDryness;
    case OutsideMarker::vdiZero:
        return kVdiNotApplicable;
    case OutsideMarker::nan:
        break;
    }
    return kUndefined;
}

const char* fuelUnit(Edition edition) {
    return traits(edition).fuelUnit;
}

const char* argumentUnit(const ArgumentInfo& argument, Edition edition) {
    if (argument.kind == ArgumentKind::countedFuel)
        return fuelUnit(edition);
    return argument.unit != nullptr ? argument.unit : "";
}

bool exampleHolds(const CatalogueRow& row, Edition edition) {
    if (row.doc.example == nullptr)
        return false;
    for (std::uint32_t a = 0; a < row.record.argCount; ++a)
        if (std::string_view(argumentUnit(row.args[a], edition)) !=
            argumentUnit(row.args[a], Edition::current))
            return false;
    return true;
}

std::string referenceText(const CatalogueRow& row, Edition edition) {
    const Reference& reference = row.doc.reference;
    const SteamFormulation& steam = traits(edition).steam;
    std::string text = reference.text != nullptr ? reference.text : "";
    for (const auto& [part, name] : {
             std::pair{   kSteamViscosity,    steam.viscosity},
             {kSteamConductivity, steam.conductivity},
             {  kSteamProperties,   steam.properties}
    })
        if ((reference.steam & part) != 0)
            text += (text.empty() ? "" : "; ") + std::string(name);
    return text;
}

const char* outsideDomainText(const CatalogueRow& row, Edition edition) {
    if (edition != Edition::if97 || (row.doc.reference.steam & kSteamProperties) == 0)
        return row.doc.outsideDomain;
    const std::string_view name = row.record.name;
    switch (row.doc.field) {
    case Field::saturationLine:
        return name == "tSat" ? "NaN above 22.064 MPa, the critical pressure of IAPWS-IF97 "
                                "(the host admits p up to 22.115 MPa), and below 0.0006112 MPa"
                              : "NaN above 373.946 °C, the critical temperature of IAPWS-IF97 "
                                "(the host admits t up to 374.12 °C), and below 0 °C";
    case Field::saturatedStates:
        return "NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is "
               "no saturated state (the host admits t up to 374.12 °C, the heat capacities up "
               "to 374.0 °C)";
    case Field::singlePhase:
        return "NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within "
               "the checked ranges";
    case Field::inverse:
        if (row.doc.marker == OutsideMarker::dryness999)
            return "-999 at and above 22.12 MPa, where there is no saturation state; NaN from "
                   "22.064 MPa, the critical pressure of IAPWS-IF97, up to there";
        return "NaN where the pair has no state of IAPWS-IF97 between 0 °C and 800 °C (at p: "
               "an h or s below that of 0 °C or above that of 800 °C; at t: a v that is zero, "
               "negative, NaN or infinite, or that of a state above 100 MPa)";
    case Field::waterTransport:
        if (name == "Visc" || name == "Lambda")
            return "NaN outside IAPWS-IF97 (below 0 °C, above 800 °C or 100 MPa): never within "
                   "the checked ranges";
        if (name == "Visc_ph")
            return "NaN where (p, h) has no state of IAPWS-IF97 between 0 °C and 800 °C";
        return "NaN above 373.946 °C, the critical temperature of IAPWS-IF97, where there is "
               "no saturated state (the host admits t up to 374.0 °C)";
    default:
        return row.doc.outsideDomain;
    }
}

const char* errorGloss(std::int32_t code) {
    switch (code) {
    case kSaturationTemperatureRange:
        return "saturation temperature outside 0.01 … 374.12 °C (0.01 … 374.0 °C for the "
               "saturated heat capacities and transport properties)";
    case kSaturationPressureRange:
        return "saturation pressure outside 0.0006112 … 22.115 MPa, or the host allocated no "
               "result array";
    case kTemperatureRange:
        return "temperature outside 0.01 … 800 °C";
    case kPressureRange:
        return "pressure outside 0.0006112 … 100 MPa";
    case kRatioBelowOne:
        return "cross flow with R ≤ 1 and P > 1: a temperature cross, P exceeds what R allows";
    case kRatioAboveOne:
        return "cross flow with R > 1 and P > 1/R: a temperature cross, P exceeds what R allows";
    default:
        return code >= 1 && code <= kErrorCount ? "registered, never returned" : "";
    }
}

const char* conditionGloss(std::int32_t code) {
    return code == kResultArrayRefused ? "the host allocated no result array" : errorGloss(code);
}

} // namespace boilerfn::host
