// The user functions in catalogue order. This table is the one place that lists them.
#include "host/catalogue.hpp"

#include "host/catalogue_rows.hpp"
#include "steam/saturation.hpp"

namespace boilerfn::host {


CatalogueRow catalogue[] = {
    row<satPressure, ScalarResult<>, Scalar<kSaturationTemperature>>("pSat", "t",
                                                                     "p nasycenia  p[MPa]"),
    row<satTemperature, ScalarResult<>, Scalar<kSaturationPressure>>("tSat", "p",
                                                                     "t nasycenia  t[Cels.]"),
};

const std::size_t catalogueSize = sizeof catalogue / sizeof catalogue[0];

} // namespace boilerfn::host
