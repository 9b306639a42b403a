#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

const HostCase kTemperatureDifferenceCases[] = {
    {"dtCounterflow",                         {1000, 600, 200, 400},  value(493.2606925)},
    {"dtCounterflow",                         {1000, 600, 200, 600},      exactly(400.0)},
    {     "dtCoflow",                         {1000, 600, 200, 400},  value(432.8085123)},
    {      "dtCross",                      {1, 1000, 600, 200, 400},  value(473.8888755)},
    {      "FiCross",                      {1, 1000, 600, 200, 400}, value(0.9607270206)},
    {      "FiCross",                      {2, 1000, 600, 200, 400}, value(0.9883908019)},
    {      "FiCross", {HostArg::complex(2, 5), 1000, 600, 200, 400}, value(0.9883908019)},
    {      "FiCross",                       {1, 400, 150, 100, 300}, value(0.5945576548)},
    {      "FiCross",                       {1, 500, 300, 100, 300}, value(0.8927302100)},
    {      "FiCross",                      {1, 1000, 100, 200, 300},           error(11)},
    {      "dtCross",                      {1, 1000, 100, 200, 300},           error(11)},
    {      "FiCross",                       {1, 500, 300, 100, 600},           error(12)},
    {      "dtCross",                       {1, 500, 50, 100, 1000},           error(12)},
    {      "FiCross",                      {1, 1000, 200, 200, 400},         undefined()}, // P = 1 passes the check
    {      "dtCross",                       {1, 500, 300, 100, 500},         undefined()}, // P = 1/R passes the check
    {"dtCounterflow",                         {1000, 100, 200, 300},         undefined()}, // no check: ends of opposite sign
};

INSTANTIATE_TEST_SUITE_P(TemperatureDifference, HostCaseTest,
                         testing::ValuesIn(kTemperatureDifferenceCases), hostCaseName);

} // namespace
} // namespace boilerfn::test
