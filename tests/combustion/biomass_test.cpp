#include <gtest/gtest.h>

#include <cmath>

#include "combustion/biomass.hpp"
#include "gas/mean_heat_capacity.hpp"

namespace boilerfn {
namespace {

constexpr double kWood[] = {0.20, 0.01, 0.50, 0.06, 0.44, 0.82};

// The water of the unconverted fuel counts as liquid (4182 J/(kg·K)) while (tg + 20)/2 stays
// below 100 °C and as vapour from tg = 180 °C on: the heat capacity jumps by
// 0.001·(1 − r)·W·(4182 − cp_vapour) there, and nowhere else.
TEST(BiomassHeatCapacity, WaterTurnsToVapourAt180) {
    const double r = 0.5, W = kWood[0];
    const double below = std::nextafter(180.0, 0.0);
    const double vapour = meanCpH2O(180.0) * 22.4 / 18.0;
    const double jump = biomassProductHeatCapacity(kWood, below, r, 1.2) -
                        biomassProductHeatCapacity(kWood, 180.0, r, 1.2);
    EXPECT_NEAR(jump, 0.001 * (1.0 - r) * W * (4182.0 - vapour), 1e-12);
    // Complete conversion leaves no water behind, so there is no jump.
    EXPECT_NEAR(biomassProductHeatCapacity(kWood, below, 1.0, 1.2),
                biomassProductHeatCapacity(kWood, 180.0, 1.0, 1.2), 1e-12);
}

// Without any air nothing burns: the products are the released species at conversion r, and
// the heating value is that of the fuel, (1 − r)·Qf + Qp = Qf + r·(latent heat of the
// moisture), which only the unconverted fuel is charged with.
TEST(BiomassProducts, WithoutAirTheSpeciesPassUnburnt) {
    double x[kSpeciesCount];
    biomassSpecies(x, kWood);
    double p[kProductCount];
    biomassProducts(p, kWood, 0.5, 0.0);
    EXPECT_EQ(p[kProductH2], 22.4 * (0.5 * x[kSpeciesH2]));
    EXPECT_EQ(p[kProductCO], 22.4 * (0.5 * x[kSpeciesCO]));
    EXPECT_EQ(p[kProductChar], 12.0 * (0.5 * x[kSpeciesChar]));
    EXPECT_EQ(p[kProductO2], 0.0);
    EXPECT_EQ(p[kProductN2], 0.0);
    const double q0 = biomassHeatingValue(kWood, 0.0, 0.0);
    const double moistureLatent = x[kSpeciesH2O] * 18.0 * 2500.0;
    EXPECT_NEAR(biomassHeatingValue(kWood, 0.5, 0.0), q0 + 0.5 * moistureLatent, 1e-9 * q0);
}

} // namespace
} // namespace boilerfn
