#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

const HostCase kSaturationCases[] = {
    {"pSat",                          {0.01}, value(0.0006111905994)},
    {"pSat",                         {100.0},    value(0.1013245216)},
    {"pSat",                        {374.12},     value(22.11547728)},
    {"pSat",                   {374.1200001},               error(1)},
    {"pSat",                        {0.0099},               error(1)},
    {"pSat",            {kUndefinedArgument},               error(1)},
    {"pSat", {HostArg::complex(100.0, -3.0)},    value(0.1013245216)},
    {"tSat",                      {0.101325},     value(100.0013333)},
    {"tSat",                        {22.115},     value(374.1371382)},
    {"tSat",                     {0.0006112},   value(0.01567284705)},
    {"tSat",                   {22.11547728},               error(2)}, // pSat(374.12) lies above the bound
    {"tSat",                    {0.00061119},               error(2)},
    {"tSat",            {kUndefinedArgument},               error(2)},
};

INSTANTIATE_TEST_SUITE_P(Saturation, HostCaseTest, testing::ValuesIn(kSaturationCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
