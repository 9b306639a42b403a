// The user functions in catalogue order. This table is the one place that lists them.
#include "host/catalogue.hpp"

#include "heat/temperature_difference.hpp"
#include "host/catalogue_rows.hpp"
#include "steam/saturation.hpp"

namespace boilerfn::host {

CatalogueRow catalogue[] = {
    // Saturation line (positions 1-2).
    row<satPressure, ScalarResult<>, Scalar<kSaturationTemperature>>("pSat", "t",
                                                                     "p nasycenia  p[MPa]"),
    row<satTemperature, ScalarResult<>, Scalar<kSaturationPressure>>("tSat", "p",
                                                                     "t nasycenia  t[Cels.]"),
    // Saturated water and steam (positions 3-10).

    // Transport properties of saturated water and steam (positions 11-14).

    // Water and steam from temperature and pressure (positions 15-18).

    // Viscosity and conductivity from temperature and pressure (positions 19-20).

    // Inverse functions from pressure and entropy or enthalpy (positions 21-28).

    // Viscosity from pressure and enthalpy (position 29).

    // Inverse functions from temperature and volume (positions 30-32).

    // Transport properties of air and flue gas (positions 33-41).

    // Mean specific heats of gases, air and ash (positions 42-48).

    // Fuel vector and flue-gas composition (positions 49-63).

    // Mean temperature differences (positions 64-67).
    row<ratioChecked<crossCorrectionFactor>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>,
        Scalar<>>("FiCross", "n,tsp1,tsp2,t1,t2", "wsp. korekcji wym. typu cross"),
    row<ratioChecked<lmtdCross>, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCross", "n,tsp1,tsp2,t1,t2", "log.dt dla wym. typu cross"),
    row<lmtdCounterflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCounterflow", "tsp1,tsp2,t1,t2", "log.dt dla przeciwpradu"),
    row<lmtdCoflow, ScalarResult<>, Scalar<>, Scalar<>, Scalar<>, Scalar<>>(
        "dtCoflow", "tsp1,tsp2,t1,t2", "log.dt dla wspolpradu"),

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
