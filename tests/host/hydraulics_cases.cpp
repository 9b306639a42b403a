#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

// Friction factors: nothing is checked, every argument reaches the routine as it is.
const HostCase kFrictionCases[] = {
  // The secant's loose stop leaves λ a little below the root 0.02509.
    {"DragColebrook",                        {1e5, 0.05, 0.0001},      value(0.025013, 4e-5)},
    {"DragColebrook", {HostArg::complex(1e5, 3.0), 0.05, 0.0001},      value(0.025013, 4e-5)},
    {"DragColebrook",                         {1e6, 0.05, 5e-05},        value(0.0199, 3e-3)},
    {"DragColebrook",                     {2000.0, 0.05, 0.0001},         value(0.051, 1e-2)}, // Colebrook, not 64/Re
    {"DragColebrook",                           {1e5, 0.05, 0.0},      value(0.018018, 1e-4)}, // smooth tube
    {"DragColebrook",                           {1e7, 0.05, 0.0},    value(0.00810267, 1e-6)}, // the root, not NaN
    {"DragColebrook",                           {1e5, 1.0, 3.71},         undefined()      }, // no root
    {"DragColebrook",                        {0.0, 0.05, 0.0001},         undefined()      },
    {       "cFrict",         {2.0, 0.05, 0.0001, 800.0, 0.0001}, value(0.4722040461)      },
};

INSTANTIATE_TEST_SUITE_P(Friction, HostCaseTest, testing::ValuesIn(kFrictionCases), hostCaseName);

} // namespace
} // namespace boilerfn::test
