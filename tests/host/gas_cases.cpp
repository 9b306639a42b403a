#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

// Transport properties: no argument is checked, so even a vapour fraction outside the
// domain of MVisc's square root returns status 0 (and NaN).
const HostCase kTransportCases[] = {
    {  "ViscAir",                        {100.0}, value(2.30487903002e-05)},
 // An absurd temperature overflows the polynomial: +inf with status 0.
    {  "ViscAir",                       {1e300}, exactly(std::numeric_limits<double>::infinity())},
    {  "ViscGas",                       {1000.0},   value(0.0001668178599)},
    {"LambdaAir", {HostArg::complex(100.0, 2.0)},   value(0.0317049873913)},
    {"LambdaGas",                       {1000.0},   value(0.1090234872076)},
    {      "MPr",                          {0.2},     value(1.05539452985)},
    {  "MLambda",                  {1000.0, 0.2},     value(1.06287147358)},
    {    "MVisc",                 {1000.0, 0.05},     value(0.97315550601)},
    {    "MVisc",                     {0.0, 0.5},              undefined()},
    {    "PrAir",                       {1000.0},            value(0.7173)},
    {    "PrGas",                        {100.0},     value(0.66853534179)},
};

INSTANTIATE_TEST_SUITE_P(Transport, HostCaseTest, testing::ValuesIn(kTransportCases), hostCaseName);

// Mean specific heats, shown in kJ (the routines' J × 0.001); HAir is not scaled. Reference
// values carry nine significant digits.
constexpr double kNine = 6e-9;

const HostCase kSpecificHeatCases[] = {
    {"CpCO2",                        {1000.0},         value(2.23347157, kNine)},
    { "CpN2",                        {1000.0},         value(1.39194047, kNine)},
    { "CpO2",                         {100.0},         value(1.32409136, kNine)},
    {"CpH2O",                           {0.0},         value(1.49079369, kNine)},
    {"CpAir",                        {1000.0},         value(1.43743583, kNine)},
    {"CpAsh",                         {100.0},         value(0.80361966, kNine)},
    {"CpAsh", {HostArg::complex(1000.0, 7.0)},         value(0.98282846, kNine)},
    { "HAir",                           {0.0},             exactly(0.0)       },
    { "HAir",                        {1000.0},         value(1437.43583, kNine)},
 // Nothing is checked: a temperature below 0 °C runs through the same polynomials.
    {"CpCO2",                         {-50.0}, value(1.558717750332292)       },
    { "HAir",                         {-50.0}, value(-66.0268483747343)       },
};

INSTANTIATE_TEST_SUITE_P(SpecificHeat, HostCaseTest, testing::ValuesIn(kSpecificHeatCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
