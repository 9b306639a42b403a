/*
 * Runs the functions that take a fuel row through the host and compares the results with reference
 * values for one coal and one natural gas. The constants describe the same two fuels in several
 * shapes and units, and each entry of the case table joins a function name, its arguments, the
 * expected outcome and, where needed, the edition it applies to. The parameterized HostCaseTest
 * then turns each entry into a test of its own. The number of columns tells the fuels apart: eight
 * for coal, eleven for gas, twelve for gas with moisture.
 */
#include "tests/host/host_cases.hpp"
#include "tests/reference/combustion.hpp"
#include "tests/tolerance.hpp"

namespace boilerfn::test {
namespace {

// Fuel rows as a worksheet passes them: W, A, C, H, O, S, N, a for a coal; H2, CH4, C2H4,
// C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 (and H2O) for a fuel gas.
const HostArg kCoal = HostArg::row({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
// The shares add up to 1: CH4 0.95, C2H6 0.02, C3H8 0.01, N2 0.015 and CO2 0.005. Position alone
// gives a number its meaning, so the zeros have to stay. The row has no sulphur column, which is
// why VSO2 and rSO2 are expected to be exactly zero.
const HostArg kGas = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0});
// The same gas with 0.01 H2O as a twelfth column. The current edition has reference values for it,
// while the legacy cases below expect an undefined result from the identical row.
const HostArg kMoistGas = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0.01});
// The legacy edition's percent rows.
const HostArg kPercentCoal = HostArg::row({10, 20, 56, 4, 8, 1, 1, 0.9});
// kGas times one hundred, adding up to 100. Because it is the same fuel, the legacy cases can be
// compared with the same kGasRef values.
const HostArg kPercentGas = HostArg::row({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0});
// Only the first row of a matrix is read.
const HostArg kCoalOverJunk = HostArg::matrix({
    {0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9},
    {   9,    9,    9,    9,    9,    9,    9,   9}
});
// Shapes without a formula: a column (count 1), 14 columns, an all-zero gas.
const HostArg kCoalColumn = HostArg::column({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
// The first eleven columns repeat kGas and three zeros follow, so it is the column count and not
// the composition that leaves it without a result.
const HostArg kFourteen = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0, 0, 0, 0});
// Eleven columns, so the shape is that of an ordinary gas and only the contents matter. It is used
// for fractions, which are a component divided by the total, as in the rN2 case below, and here
// there is no gas to divide.
const HostArg kNoGas = HostArg::row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

// References to eight or nine significant digits (tests/reference/combustion.hpp).
using tolerance::kEightDigits;
// Belongs to kCoal with 1.2 as the f argument, so a case with another f needs another expectation:
// rO2 at 1.0 uses exactly(0.0) instead. The legacy cases reuse it, since kPercentCoal is the same
// coal.
const reference::CoalFluegas& kCoalRef = reference::kCoalAt1_2;
// The counterpart for kGas and kPercentGas, again for f = 1.2; the heat capacity and enthalpy
// members also assume 1000.0 as the tg argument.
const reference::GasFluegas& kGasRef = reference::kNaturalGasAt1_2;

// Each row gives the function, its arguments in host order, the expected outcome and the edition;
// leaving the edition out runs the case in both. value() takes an optional tolerance, which is
// wider where the reference has fewer digits. Two VGas rows expect the plain coal total on
// purpose: one adds a second matrix row of nines, the other an imaginary part of 4.0 on f, and
// neither may change the result.
const HostCase kFuelCases[] = {
    {"V0Air",                {kCoal},value(kCoalRef.theoreticalAir), Only::current                                                        },
    {  "VO2",                        {1.2, kCoal},                            value(kCoalRef.o2, kEightDigits),      Only::current},
    {  "VN2",                        {1.2, kCoal},                            value(kCoalRef.n2, kEightDigits),                   Only::current},
    { "VCO2",                        {1.2, kCoal},                          value(kCoalRef.co2), Only::current                                },
    { "VH2O",                        {1.2, kCoal},                          value(kCoalRef.h2o), Only::current                  },
    { "VSO2",                        {1.2, kCoal},                          value(kCoalRef.so2), Only::current                                },
    { "VGas",                        {1.2, kCoal},                        value(kCoalRef.total), Only::current                  },
    { "rCO2",                        {1.2, kCoal},                   value(kCoalRef.co2Fraction, kEightDigits),                                Only::current},
    { "rH2O",                        {1.2, kCoal},                   value(kCoalRef.h2oFraction, kEightDigits),                                         Only::current},
    {  "rO2",                        {1.0, kCoal},                                 exactly(0.0), Only::current},
    { "CAsh",                        {1.2, kCoal},              value(kCoalRef.ashConcentration,         3e-7),            Only::current},
    {"CpGas",                {1000.0, 1.2, kCoal},              value(kCoalRef.heatCapacity1000, kEightDigits),Only::current},
    { "HGas",                {1000.0, 1.2, kCoal},                  value(kCoalRef.enthalpy1000, kEightDigits),      Only::current},
    { "VGas",                {1.2, kCoalOverJunk},                        value(kCoalRef.total), Only::current                   },
    { "VGas", {HostArg::complex(1.2, 4.0), kCoal},                        value(kCoalRef.total), Only::current                                             },

    {"V0Air",                              {kGas},                value(kGasRef.theoreticalAir), Only::current                               },
    {  "VN2",                         {1.2, kGas},                            value(kGasRef.n2), Only::current     },
    { "VCO2",                         {1.2, kGas},                           value(kGasRef.co2), Only::current                   },
    { "VSO2",                         {1.2, kGas},                                 exactly(0.0), Only::current                                             },
    { "rH2O",                         {1.2, kGas},                    value(kGasRef.h2oFraction, kEightDigits),                               Only::current},
    {  "rN2",                         {1.2, kGas},            value(kGasRef.n2 / kGasRef.total), Only::current     },
    { "rSO2",                         {1.2, kGas},                                 exactly(0.0), Only::current                                          },
    {"CpGas",                 {1000.0, 1.2, kGas},               value(kGasRef.heatCapacity1000, kEightDigits),                                    Only::current},
    { "VH2O",                    {1.2, kMoistGas},               value(reference::kMoistGasH2O), Only::current},
    { "VGas",                    {1.2, kMoistGas},             value(reference::kMoistGasTotal), Only::current},

 // The legacy edition: percent rows, no twelve-component gas.
    {"V0Air",                      {kPercentCoal}, value(reference::kPercentCoalTheoreticalAir),  Only::legacy            },
    { "VCO2",                 {1.2, kPercentCoal},            value(reference::kPercentCoalCO2),  Only::legacy            },
    { "VGas",                 {1.2, kPercentCoal},                        value(kCoalRef.total),  Only::legacy},
    {  "VO2",                 {1.0, kPercentCoal},                                 exactly(0.0),  Only::legacy},
    { "CAsh",                 {1.2, kPercentCoal},              value(kCoalRef.ashConcentration,         1e-6),            Only::legacy},
    { "HGas",         {1000.0, 1.2, kPercentCoal},                  value(kCoalRef.enthalpy1000,         1e-6),            Only::legacy},
    { "VH2O",                  {1.2, kPercentGas},                           value(kGasRef.h2o),  Only::legacy},
    { "rH2O",                  {1.2, kPercentGas},                    value(kGasRef.h2oFraction, kEightDigits),      Only::legacy},
    {"CpGas",
     {1000.0, 1.2, kPercentGas},
     value(kGasRef.heatCapacity1000, kEightDigits),                   Only::legacy},
    { "VGas",                    {1.2, kMoistGas},                                  undefined(),  Only::legacy                   },
    { "rCO2",                    {1.2, kMoistGas},                                  undefined(),  Only::legacy                                                                                     },

 // No formula, in both editions: NaN with status 0.
    {"V0Air",                       {kCoalColumn},                                  undefined()              },
    { "VGas",                  {1.2, kCoalColumn},                                  undefined()              },
    {"CpGas",            {1000.0, 1.2, kFourteen},                                  undefined()              },
    { "CAsh",                    {1.2, kFourteen},                                  undefined()              },
    { "rCO2",                       {1.2, kNoGas},                                  undefined()              },
    { "rH2O",                       {1.2, kNoGas},                                  undefined()              },
    {  "rO2",                       {1.2, kNoGas},                                  undefined(), Only::current                                                       },
};

// ValuesIn copies the table, one test per row. GoogleTest requires distinct names within a suite,
// and functions such as VGas occur in several rows, so hostCaseName has to build names from more
// than the function name.
INSTANTIATE_TEST_SUITE_P(FuelVector, HostCaseTest, testing::ValuesIn(kFuelCases), hostCaseName);

} // namespace
} // namespace boilerfn::test
