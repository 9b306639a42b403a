#include <cmath>

#include "tests/host/host_cases.hpp"
#include "tests/reference/steam.hpp"

namespace boilerfn::test {
namespace {

// The viscosity and conductivity of the reference states and of the saturated table.
std::vector<HostCase> referenceTransportCases() {
    std::vector<HostCase> cases;
    for (const reference::StateTP& c : reference::kStatesTP) {
        cases.push_back({
            "Visc", {c.t, c.p},
             value(c.mu)
        });
        cases.push_back({
            "Lambda", {c.t, c.p},
             value(c.lambda)
        });
    }
    for (const reference::SaturatedState& c : reference::kSaturatedStates) {
        cases.push_back({"Visc1Sat", {c.t}, value(c.mu1)});
        cases.push_back({"Visc2Sat", {c.t}, value(c.mu2)});
        cases.push_back({"Lambda1Sat", {c.t}, value(c.lambda1)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TransportReference, HostCaseTest,
                         testing::ValuesIn(referenceTransportCases()), hostCaseName);

const HostCase kTransportTPCases[] = {
  // Temperature first, bounds inclusive, NaN rejected.
    {  "Visc",              {800.01, 1.0},    error(3)},
    {  "Visc",              {-5.0, 200.0},    error(3)},
    {  "Visc",             {20.0, 100.01},    error(4)},
    {  "Visc", {20.0, kUndefinedArgument},    error(4)},
    {"Lambda",              {0.0099, 1.0},    error(3)},
    {"Lambda",  {kUndefinedArgument, 1.0},    error(3)},
    {"Lambda",             {20.0, 0.0006},    error(4)},
 // Steam at the lowest pressure: the density step crosses the saturation line one way
  // and leaves the formulation the other way.
    {"Lambda",        {0.0151, 0.0006112}, undefined()},
};

const HostCase kTransportSatCases[] = {
  // The four stop at 374.0 °C with code 1, whose message names 374.12 °C.
    {  "Visc1Sat",        {374.0000001},    error(1)},
    {  "Visc2Sat",             {374.12},    error(1)},
    {"Lambda1Sat",        {374.0000001},    error(1)},
    {"Lambda2Sat",        {374.0000001},    error(1)},
    {  "Visc1Sat",             {0.0099},    error(1)},
    {"Lambda2Sat", {kUndefinedArgument},    error(1)},
 // The density step below the saturation pressure leaves the formulation.
    {"Lambda2Sat",               {0.01}, undefined()},
    {"Lambda2Sat",             {0.0151}, undefined()},
};

const HostCase kViscosityPHCases[] = {
    {"Visc_ph",                           {13.5, 3438.0},       value(3.084054075e-05)},
    {"Visc_ph",                            {1.0, 2000.0},       value(6.690874211e-05)},
    {"Visc_ph",                           {10.0, 1000.0},       value(0.0001164747735)},
 // Next to the critical point, where the volume iteration creeps to its cap.
    {"Visc_ph", {22.172999894973859, 1995.4094465016862}, value(4.5129135279914747e-05,1e-12)},
    {"Visc_ph",                         {0.0006, 2000.0},                     error(4)                            },
    {"Visc_ph",                         {100.01, 2000.0},                     error(4)},
 // h is not checked; outside the formulation there is no value.
    {"Visc_ph",                            {1.0, -100.0},                  undefined()                            },
    {"Visc_ph",                            {1.0, 4200.0},                  undefined()}, // above the enthalpy of 800 °C
};

INSTANTIATE_TEST_SUITE_P(TransportTP, HostCaseTest, testing::ValuesIn(kTransportTPCases),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(TransportSat, HostCaseTest, testing::ValuesIn(kTransportSatCases),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(ViscosityPH, HostCaseTest, testing::ValuesIn(kViscosityPHCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
