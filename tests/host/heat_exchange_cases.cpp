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

const HostCase kConvectionCases[] = {
    {   "Alfa1c",        {600, 10, 0.1, 0.038, 0.09, 0.08, 8}, value(74.11423399)},
    {   "Alfa1s",        {600, 10, 0.1, 0.038, 0.09, 0.08, 8}, value(80.75488284)},
    {"Alfa1sAir",             {100, 8, 0.038, 0.09, 0.08, 12}, value(74.28074474)},
    { "Alfa2Gas",                        {400, 12, 0.1, 0.05}, value(35.56595392)},
    { "Alfa2Gas", {400, 12, HostArg::complex(0.1, 1.0), 0.05}, value(35.56595392)},
    {    "Alfar",                            {1000, 400, 0.3}, value(58.36134722)},
    {    "Alfar",                           {1000, 1000, 0.3},        undefined()}, // no check: tsurf = tg gives 0/0
};

INSTANTIATE_TEST_SUITE_P(TemperatureDifference, HostCaseTest,
                         testing::ValuesIn(kTemperatureDifferenceCases), hostCaseName);

INSTANTIATE_TEST_SUITE_P(Convection, HostCaseTest, testing::ValuesIn(kConvectionCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
