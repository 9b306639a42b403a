#include "tests/host/host_cases.hpp"
#include "tests/reference/steam.hpp"

#include <cmath>

namespace boilerfn::test {
namespace {

std::vector<HostCase> saturatedTableCases() {
    std::vector<HostCase> cases;
    for (const reference::SaturatedState& r : reference::kSaturatedStates) {
        const std::pair<const char*, double> values[] = {
            { "h1Sat",  r.h1},
            { "h2Sat",  r.h2},
            { "v1Sat",  r.v1},
            { "v2Sat",  r.v2},
            { "s1Sat",  r.s1},
            { "s2Sat",  r.s2},
            {"Cp1Sat", r.cp1},
            {"Cp2Sat", r.cp2},
        };
        for (const auto& [name, expected] : values)
            cases.push_back({name, {r.t}, value(expected)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SaturatedTable, HostCaseTest, testing::ValuesIn(saturatedTableCases()),
                         hostCaseName);

const HostCase kSaturatedRangeCases[] = {
  // The six properties admit 0.01-374.12 °C; above the last saturation zone
  // (374.1165481 °C) there is no saturation state.
    { "h1Sat",                       {0.0099},           error(1)},
    { "h2Sat",                  {374.1200001},           error(1)},
    { "v1Sat",           {kUndefinedArgument},           error(1)},
    { "h1Sat",                       {374.12},        undefined()},
    { "h2Sat",                       {374.12},        undefined()},
    { "v1Sat",                       {374.12},        undefined()},
    { "v2Sat",                      {374.117},        undefined()},
    { "s1Sat",                       {374.12},        undefined()},
    { "s2Sat",                       {374.12},        undefined()},
 // No vapour root of the steam equation in the last 0.01 K of the saturation line.
    { "v2Sat",                       {374.11},        undefined()},
    { "h2Sat",                       {374.11},        undefined()},
 // The heat capacities stop at 374.0 °C with the same code.
    {"Cp1Sat",                  {374.0000001},           error(1)},
    {"Cp2Sat",                        {374.1},           error(1)},
    {"Cp2Sat",           {kUndefinedArgument},           error(1)},
    {"Cp1Sat",                       {0.0099},           error(1)},
    { "s1Sat", {HostArg::complex(100.0, 7.0)}, value(1.306870775)},
};

INSTANTIATE_TEST_SUITE_P(SaturatedRange, HostCaseTest, testing::ValuesIn(kSaturatedRangeCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
