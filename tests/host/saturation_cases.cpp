/*
 * Checks pSat and tSat, first against the reference points of the saturation line and then at the
 * edges of their ranges, where each answers with its own code, 1 for pSat and 2 for tSat.
 */
#include "tests/host/host_cases.hpp"
#include "tests/reference/steam.hpp"

namespace boilerfn::test {
namespace {

std::vector<HostCase> saturationLineCases() {
    std::vector<HostCase> cases;
    for (const reference::SaturationPressure c : reference::kSaturationPressures)
        cases.push_back({"pSat", {c.t}, value(c.p)});
    // Appended to the same list, so the index in the test names runs on from the pSat cases.
    for (const reference::SaturationTemperature c : reference::kSaturationTemperatures)
        cases.push_back({"tSat", {c.p}, value(c.t)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SaturationLine, HostCaseTest, testing::ValuesIn(saturationLineCases()),
                         hostCaseName);

// Out of range and NaN alike give the code. The complex row expects the plain value for 100 °C, so
// the imaginary part must not count.
const HostCase kSaturationCases[] = {
    {"pSat",                   {374.1200001},            error(1)},
    {"pSat",                        {0.0099},            error(1)},
    {"pSat",            {kUndefinedArgument},            error(1)},
    {"pSat", {HostArg::complex(100.0, -3.0)}, value(0.1013245216)},
    {"tSat",                   {22.11547728},            error(2)}, // pSat(374.12) lies above the bound
    {"tSat",                    {0.00061119},            error(2)},
    {"tSat",            {kUndefinedArgument},            error(2)},
};

INSTANTIATE_TEST_SUITE_P(Saturation, HostCaseTest, testing::ValuesIn(kSaturationCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
