#include "tests/host/host_cases.hpp"

#include <cmath>

namespace boilerfn::test {
namespace {

// Saturated liquid and vapour at t in °C: h in kJ/kg, v in m³/kg, s and cp in kJ/(kg·K).
struct SaturatedRow {
    double t, h1, h2, v1, v2, s1, s2, cp1, cp2;
};

constexpr SaturatedRow kSaturatedTable[] = {
    { 20, 83.86165435, 2537.705428, 0.001001724687,    57.83206989, 0.2962975683, 8.667420846,
     4.182195143, 1.874536262},
    {100, 419.0647825, 2676.327831, 0.001043708162,    1.673861421,  1.306870775, 7.356425387,
     4.21559228, 2.033640646 },
    {200, 852.3800421, 2791.405145, 0.001156496256,   0.1271375214,  2.330679664, 6.428890323,
     4.496726506, 2.882311026},
    {300, 1345.399568, 2748.516177, 0.001404062028,  0.02161949077,  3.255806614, 5.703901656,
     5.77156953, 6.137847081 },
    {350, 1672.922559, 2566.072023, 0.001740709929, 0.008822080105,  3.781575072,  5.21495029,
     10.05554258, 15.88097391},
    {370, 1896.235091, 2335.668433, 0.002230580809,  0.00495827586,  4.119819543, 4.803082723,
     50.5868354, 102.8252492 },
};

std::vector<HostCase> saturatedTableCases() {
    std::vector<HostCase> cases;
    for (const SaturatedRow& r : kSaturatedTable) {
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
