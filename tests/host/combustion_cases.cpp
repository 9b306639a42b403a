#include "tests/host/host_cases.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn::test {
namespace {

// Fuel rows as a worksheet passes them: W, A, C, H, O, S, N, a for a coal; H2, CH4, C2H4,
// C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 (and H2O) for a fuel gas.
const HostArg kCoal = HostArg::row({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
const HostArg kGas = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0});
const HostArg kMoistGas = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0.01});
// The legacy edition's percent rows.
const HostArg kPercentCoal = HostArg::row({10, 20, 56, 4, 8, 1, 1, 0.9});
const HostArg kPercentGas = HostArg::row({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0});
// Only the first row of a matrix is read.
const HostArg kCoalOverJunk = HostArg::matrix({
    {0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9},
    {   9,    9,    9,    9,    9,    9,    9,   9}
});
// Shapes without a formula: a column (count 1), 14 columns, an all-zero gas.
const HostArg kCoalColumn = HostArg::column({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
const HostArg kFourteen = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0, 0, 0});
const HostArg kNoGas = HostArg::row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

// References to eight or nine significant digits.
using tolerance::kEightDigits;

const HostCase kFuelCases[] = {
    {"V0Air",                             {kCoal},                 value(5.80534), Only::current      },
    {  "VO2",                        {1.2, kCoal},               value(0.24382428, kEightDigits),      Only::current},
    {  "VN2",                        {1.2, kCoal},               value(5.51146232, kEightDigits),                   Only::current},
    { "VCO2",                        {1.2, kCoal},                 value(1.04496), Only::current                  },
    { "VH2O",                        {1.2, kCoal},            value(0.6801591688), Only::current                  },
    { "VSO2",                        {1.2, kCoal},               value(0.0069975), Only::current                  },
    { "VGas",                        {1.2, kCoal},            value(7.4874007455), Only::current                  },
    { "rCO2",                        {1.2, kCoal},               value(0.13956245, kEightDigits),                  Only::current},
    { "rH2O",                        {1.2, kCoal},               value(0.09084049, kEightDigits),                                         Only::current},
    {  "rO2",                        {1.0, kCoal},                   exactly(0.0), Only::current},
    { "CAsh",                        {1.2, kCoal},               value(0.01818526,         3e-7),            Only::current},
    {"CpGas",                {1000.0, 1.2, kCoal},               value(11.7255158, kEightDigits),Only::current},
    { "HGas",                {1000.0, 1.2, kCoal},               value(11725.5158, kEightDigits),      Only::current},
    { "VGas",                {1.2, kCoalOverJunk},            value(7.4874007455), Only::current                   },
    { "VGas", {HostArg::complex(1.2, 4.0), kCoal},            value(7.4874007455), Only::current                               },

    {"V0Air",                              {kGas},                  value(9.6152), Only::current                 },
    {  "VN2",                         {1.2, kGas},               value(9.1302096), Only::current     },
    { "VCO2",                         {1.2, kGas},                   value(1.025), Only::current                   },
    { "VSO2",                         {1.2, kGas},                   exactly(0.0), Only::current                               },
    { "rH2O",                         {1.2, kGas},               value(0.16948479, kEightDigits),                 Only::current},
    {  "rN2",                         {1.2, kGas}, value(9.1302096 / 12.71385272), Only::current     },
    { "rSO2",                         {1.2, kGas},                   exactly(0.0), Only::current                                          },
    {"CpGas",                 {1000.0, 1.2, kGas},               value(19.2927007, kEightDigits),                                    Only::current},
    { "VH2O",                    {1.2, kMoistGas},              value(2.16480472), Only::current},
    { "VGas",                    {1.2, kMoistGas},             value(12.72385272), Only::current},

 // The legacy edition: percent rows, no twelve-component gas.
    {"V0Air",                      {kPercentCoal},               value(5.8053375),  Only::legacy            },
    { "VCO2",                 {1.2, kPercentCoal},               value(1.0519575),  Only::legacy            },
    { "VGas",                 {1.2, kPercentCoal},            value(7.4874007455),  Only::legacy},
    {  "VO2",                 {1.0, kPercentCoal},                   exactly(0.0),  Only::legacy},
    { "CAsh",                 {1.2, kPercentCoal},               value(0.01818526,         1e-6),            Only::legacy},
    { "HGas",         {1000.0, 1.2, kPercentCoal},               value(11725.5158,         1e-6),            Only::legacy},
    { "VH2O",                  {1.2, kPercentGas},              value(2.15480472),  Only::legacy},
    { "rH2O",                  {1.2, kPercentGas},               value(0.16948479, kEightDigits),      Only::legacy},
    {"CpGas",          {1000.0, 1.2, kPercentGas},               value(19.2927007, kEightDigits),                   Only::legacy},
    { "VGas",                    {1.2, kMoistGas},                    undefined(),  Only::legacy                   },
    { "rCO2",                    {1.2, kMoistGas},                    undefined(),  Only::legacy                                },

 // No formula, in both editions: NaN with status 0.
    {"V0Air",                       {kCoalColumn},                    undefined()              },
    { "VGas",                  {1.2, kCoalColumn},                    undefined()              },
    {"CpGas",            {1000.0, 1.2, kFourteen},                    undefined()              },
    { "CAsh",                    {1.2, kFourteen},                    undefined()              },
    { "rCO2",                       {1.2, kNoGas},                    undefined()              },
    { "rH2O",                       {1.2, kNoGas},                    undefined()              },
    {  "rO2",                       {1.2, kNoGas},                    undefined(), Only::current                                         },
};

INSTANTIATE_TEST_SUITE_P(FuelVector, HostCaseTest, testing::ValuesIn(kFuelCases), hostCaseName);

} // namespace
} // namespace boilerfn::test
