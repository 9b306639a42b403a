#include <cmath>

#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

const HostCase kTransportTPCases[] = {
    {  "Visc",           {20.0, 0.101325},  value(0.001002899451)},
    {  "Visc",               {100.0, 1.0}, value(0.0002824487056)},
    {  "Visc",              {300.0, 10.0}, value(8.639724657e-05)},
    {  "Visc",              {540.0, 13.5}, value(3.084056966e-05)},
    {  "Visc",              {360.0, 25.0},  value(6.79524672e-05)},
    {  "Visc",              {700.0, 50.0}, value(4.178270656e-05)},
    {"Lambda",           {20.0, 0.101325},    value(0.5985430476)},
    {"Lambda",               {100.0, 1.0},    value(0.6793091217)},
    {"Lambda",              {300.0, 10.0},    value(0.5507691393)},
    {"Lambda",              {540.0, 13.5},   value(0.08364003574)},
    {"Lambda",              {360.0, 25.0},    value(0.4566594042)},
    {"Lambda",              {700.0, 50.0},     value(0.150855906)},
 // Temperature first, bounds inclusive, NaN rejected.
    {  "Visc",              {800.01, 1.0},               error(3)},
    {  "Visc",              {-5.0, 200.0},               error(3)},
    {  "Visc",             {20.0, 100.01},               error(4)},
    {  "Visc", {20.0, kUndefinedArgument},               error(4)},
    {"Lambda",              {0.0099, 1.0},               error(3)},
    {"Lambda",  {kUndefinedArgument, 1.0},               error(3)},
    {"Lambda",             {20.0, 0.0006},               error(4)},
 // Steam at the lowest pressure: the density step crosses the saturation line one way
  // and leaves the formulation the other way.
    {"Lambda",        {0.0151, 0.0006112},            undefined()},
};

const HostCase kTransportSatCases[] = {
    {  "Visc1Sat",               {20.0},  value(0.001002937845)},
    {  "Visc1Sat",              {100.0}, value(0.0002822048303)},
    {  "Visc1Sat",              {200.0}, value(0.0001336083564)},
    {  "Visc1Sat",              {300.0}, value(8.582329365e-05)},
    {  "Visc1Sat",              {350.0}, value(6.568386663e-05)},
    {  "Visc1Sat",              {370.0}, value(5.144207424e-05)},
    {  "Visc2Sat",               {20.0}, value(9.726862439e-06)},
    {  "Visc2Sat",              {100.0}, value(1.227554591e-05)},
    {  "Visc2Sat",              {200.0}, value(1.577739679e-05)},
    {  "Visc2Sat",              {300.0}, value(1.973553578e-05)},
    {  "Visc2Sat",              {350.0}, value(2.372059251e-05)},
    {  "Visc2Sat",              {370.0}, value(2.935230613e-05)},
    {"Lambda1Sat",               {20.0},    value(0.5984980494)},
    {"Lambda1Sat",              {100.0},     value(0.678803869)},
    {"Lambda1Sat",              {200.0},    value(0.6633215643)},
    {"Lambda1Sat",              {300.0},    value(0.5475092566)},
    {"Lambda1Sat",              {350.0},    value(0.4449175965)},
    {"Lambda1Sat",              {370.0},    value(0.4184996894)},
 // The four stop at 374.0 °C with code 1, whose message names 374.12 °C.
    {  "Visc1Sat",        {374.0000001},               error(1)},
    {  "Visc2Sat",             {374.12},               error(1)},
    {"Lambda1Sat",        {374.0000001},               error(1)},
    {"Lambda2Sat",        {374.0000001},               error(1)},
    {  "Visc1Sat",             {0.0099},               error(1)},
    {"Lambda2Sat", {kUndefinedArgument},               error(1)},
 // The density step below the saturation pressure leaves the formulation.
    {"Lambda2Sat",               {0.01},            undefined()},
    {"Lambda2Sat",             {0.0151},            undefined()},
};

const HostCase kViscosityPHCases[] = {
    {"Visc_ph",   {13.5, 3438.0}, value(3.084054075e-05)},
    {"Visc_ph",    {1.0, 2000.0}, value(6.690874211e-05)},
    {"Visc_ph",   {10.0, 1000.0}, value(0.0001164747735)},
 // Next to the critical point, where the volume iteration creeps to its cap.
    {"Visc_ph", {22.172999894973859, 1995.4094465016862}, value(4.5129135279914747e-05, 1e-12)},
    {"Visc_ph", {0.0006, 2000.0},               error(4)},
    {"Visc_ph", {100.01, 2000.0},               error(4)},
 // h is not checked; outside the formulation there is no value.
    {"Visc_ph",    {1.0, -100.0},            undefined()},
    {"Visc_ph",    {1.0, 4200.0},            undefined()}, // above the enthalpy of 800 °C
};

INSTANTIATE_TEST_SUITE_P(TransportTP, HostCaseTest, testing::ValuesIn(kTransportTPCases),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(TransportSat, HostCaseTest, testing::ValuesIn(kTransportSatCases),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(ViscosityPH, HostCaseTest, testing::ValuesIn(kViscosityPHCases),
                         hostCaseName);

// The upper bound 374.0 °C of the saturated functions and the bounds of Visc and Lambda
// give values.
TEST(TransportBounds, ComputedAtTheUpperBounds) {
    const std::vector<std::pair<std::string, std::vector<HostArg>>> calls = {
        {  "Visc1Sat",            {374.0}},
        {  "Visc2Sat",            {374.0}},
        {"Lambda1Sat",            {374.0}},
        {"Lambda2Sat",            {374.0}},
        {      "Visc",     {800.0, 100.0}},
        {    "Lambda",     {800.0, 100.0}},
        {    "Lambda",      {0.01, 100.0}},
        {    "Lambda", {800.0, 0.0006112}},
        {   "Visc_ph",    {100.0, 1500.0}},
    };
    for (const auto& [name, args] : calls) {
        const HostOutcome out = callHost(name, args);
        EXPECT_EQ(out.status, 0) << name;
        EXPECT_TRUE(std::isfinite(out.scalar.re) && out.scalar.re > 0.0) << name;
    }
}

} // namespace
} // namespace boilerfn::test
