#include "tests/host/host_cases.hpp"
#include "tests/reference/hydraulics.hpp"

namespace boilerfn::test {
namespace {

// Friction factors: nothing is checked, every argument reaches the routine as it is. The
// secant's loose stop leaves DragColebrook(1e5, 0.05, 0.0001) a little below the root
// 0.02509; at Re = 2000 the result is still Colebrook's, not 64/Re; a smooth tube at
// Re = 1e7 gets the root where the secant alone would give NaN; eps/d = 3.71 has no root.
const Expected kLoose =
    value(reference::kLooseColebrook.lambda, reference::kLooseColebrook.tolerance);
const Expected kPerLength = value(reference::kFrictionPerLength.value);

const HostCase kFrictionCases[] = {
    {"DragColebrook",                        {1e5, 0.05, 0.0001},           kLoose},
    {"DragColebrook", {HostArg::complex(1e5, 3.0), 0.05, 0.0001},           kLoose},
    {"DragColebrook",                         {1e6, 0.05, 5e-05},        value(0.0199, 3e-3)},
    {"DragColebrook",                     {2000.0, 0.05, 0.0001},         value(0.051, 1e-2)},
    {"DragColebrook",                           {1e5, 0.05, 0.0},      value(0.018018, 1e-4)},
    {"DragColebrook",                           {1e7, 0.05, 0.0},    value(0.00810267, 1e-6)},
    {"DragColebrook",                           {1e5, 1.0, 3.71},         undefined()      },
    {"DragColebrook",                        {0.0, 0.05, 0.0001},         undefined()      },
 // A Reynolds number that is not positive is no flow, though the residual can have a root.
    {"DragColebrook",                         {-1e5, 1.0, 0.001},         undefined()      },
    {"DragColebrook",                     {-100.0, 0.05, 0.0001},         undefined()      },
    {       "cFrict",        {-2.0, 0.05, 0.0001, 800.0, 0.0001},         undefined()      },
    {      "cFrict1",              {-1000.0, 0.05, 0.0001, 10.0},         undefined()      },
    {      "cFrict2",                 {-1.5, 0.05, 0.0001, 10.0},         undefined()      },
    {       "cFrict",         {2.0, 0.05, 0.0001, 800.0, 0.0001},     kPerLength},
    {      "cFrict1",               {1000.0, 0.05, 0.0001, 10.0}, value(0.4735698211)      },
    {      "cFrict2",                  {1.5, 0.05, 0.0001, 10.0},  value(0.473386979)      },
};

// Saturated phases at p; note the argument orders (..., p, x) and (..., x, p).
const HostCase kTwoPhaseCases[] = {
    {               "volFraction",                        {0.3, 10.0},  value(0.841575053)},
    {         "voidFraction_Thom",                        {0.3, 10.0}, value(0.7581775526)},
    {         "MultiplierTP_Thom",                        {0.3, 10.0},  value(2.894685781)},
    {          "voidFraction_VDI",  {1000.0, 0.05, 0.0001, 10.0, 0.3}, value(0.8185459041)},
    {        "MultiplierTP_Awada",  {1000.0, 0.05, 0.0001, 0.3, 10.0},  value(4.385892283)},
    {      "MultiplierTP_Friedel",  {1000.0, 0.05, 0.0001, 0.3, 10.0},  value(5.755323516)},
    {          "MultiplierTP_VDI",          {1000.0, 0.05, 10.0, 0.3},  value(4.162588673)},
    {"PressureDropFrictionTP_VDI",  {1000.0, 0.05, 0.0001, 10.0, 0.3},  value(1427.753974)},
    {"PressureDropFrictionTP_VDI", {-1000.0, 0.05, 0.0001, 10.0, 0.3},         undefined()},
 // y = 1620 above c = 25: the VDI correlation does not apply.
    {          "MultiplierTP_VDI",            {100.0, 0.05, 0.1, 0.5},        exactly(0.0)},
    {"PressureDropFrictionTP_VDI",    {100.0, 0.05, 0.0001, 0.1, 0.5},        exactly(0.0)},
};

// Heated evaporator tube: a subcooled inlet with both sections, a wet inlet with the boiling
// section alone, no length or height.
const HostCase kHeatedTubeCases[] = {
    {"TwoPhaseDrop",
     {10.0, 15.0, 1200.0, 100.0, 0.05, 30.0, 25.0, 2.0, 8000.0},
     value(125778.8842)                                                                       },
    {"TwoPhaseDrop",
     {10.0, 15.0, 1700.0, 100.0, 0.05, 30.0, 25.0, 2.0, 8000.0},
     value(27475.52446)                                                                       },
    {"TwoPhaseDrop",   {10.0, 15.0, 1200.0, 100.0, 0.05, 0.0, 25.0, 2.0, 8000.0}, exactly(0.0)},
    {"TwoPhaseDrop",  {10.0, 15.0, 1200.0, 100.0, 0.05, 30.0, -1.0, 2.0, 8000.0}, exactly(0.0)},
    {"TwoPhaseDrop", {-10.0, 15.0, 1200.0, 100.0, 0.05, 30.0, 25.0, 2.0, 8000.0},  undefined()},
};

INSTANTIATE_TEST_SUITE_P(Friction, HostCaseTest, testing::ValuesIn(kFrictionCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(TwoPhase, HostCaseTest, testing::ValuesIn(kTwoPhaseCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(HeatedTube, HostCaseTest, testing::ValuesIn(kHeatedTubeCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
