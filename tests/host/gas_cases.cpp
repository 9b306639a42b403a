#include "tests/host/host_cases.hpp"
#include "tests/reference/gas.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn::test {
namespace {

// The reference values: the temperature fits, the water-vapour corrections and the mean
// specific heats.
std::vector<HostCase> referenceCases() {
    std::vector<HostCase> cases;
    for (const reference::TemperatureFit& c : reference::kGasTemperatureFits)
        cases.push_back({c.function, {c.t}, value(c.value)});
    for (const reference::VapourCorrection& c : reference::kVapourCorrections) {
        const bool alone = std::string(c.function) == "MPr";
        cases.push_back({
            c.function, alone ? std::vector<HostArg>{c.r}
               : std::vector<HostArg>{ c.t,c.r},
            value(c.value)
        });
    }
    for (const reference::MeanHeatCapacity& c : reference::kMeanHeatCapacities)
        for (const auto& [name, expected] : {
                 std::pair{"CpCO2", c.co2},
                 std::pair{ "CpN2",  c.n2},
                 std::pair{ "CpO2",  c.o2},
                 std::pair{"CpH2O", c.h2o},
                 std::pair{"CpAir", c.air},
                 std::pair{"CpAsh", c.ash}
        })
            cases.push_back({name, {c.t}, value(expected, tolerance::kNineDigits)});
    for (const reference::MeanHeatCapacity& c : reference::kMeanHeatCapacities)
        if (c.airEnthalpy != 0.0)
            cases.push_back({"HAir", {c.t}, value(c.airEnthalpy, tolerance::kNineDigits)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(GasReference, HostCaseTest, testing::ValuesIn(referenceCases()),
                         hostCaseName);

// Transport properties: no argument is checked, so even a vapour fraction outside the
// domain of MVisc's square root returns status 0 (and NaN).
const HostCase kTransportCases[] = {
    {"LambdaAir", {HostArg::complex(100.0, 2.0)},                           value(0.0317049873913)},
    {    "MVisc",                     {0.0, 0.5},                                      undefined()},
 // An absurd temperature overflows the polynomial: +inf with status 0.
    {  "ViscAir",                        {1e300}, exactly(std::numeric_limits<double>::infinity())},
};

INSTANTIATE_TEST_SUITE_P(Transport, HostCaseTest, testing::ValuesIn(kTransportCases), hostCaseName);

// Mean specific heats, shown in kJ (the routines' J × 0.001); HAir is not scaled. Reference
// values carry nine significant digits.
using tolerance::kNineDigits;

const HostCase kSpecificHeatCases[] = {
    {"CpAsh", {HostArg::complex(1000.0, 7.0)},         value(0.98282846, kNineDigits)},
    { "HAir",                           {0.0},             exactly(0.0)             },
 // Nothing is checked: a temperature below 0 °C runs through the same polynomials.
    {"CpCO2",                         {-50.0}, value(1.558717750332292)             },
    { "HAir",                         {-50.0}, value(-66.0268483747343)             },
};

INSTANTIATE_TEST_SUITE_P(SpecificHeat, HostCaseTest, testing::ValuesIn(kSpecificHeatCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
