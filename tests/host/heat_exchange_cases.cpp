#include "tests/host/host_cases.hpp"
#include "tests/reference/heat.hpp"

namespace boilerfn::test {
namespace {

// The reference exchanger, cross-flow factors, tube banks and surfaces.
std::vector<HostCase> referenceCases() {
    using namespace reference;
    std::vector<HostCase> cases;
    auto add = [&](const char* function, std::vector<HostArg> args, double expected) {
        cases.push_back({function, std::move(args), value(expected)});
    };
    const Exchanger& e = kExchanger;
    add("dtCounterflow", {e.tsp1, e.tsp2, e.t1, e.t2}, e.counterflow);
    add("dtCoflow", {e.tsp1, e.tsp2, e.t1, e.t2}, e.coflow);
    add("dtCross", {1, e.tsp1, e.tsp2, e.t1, e.t2}, e.cross);
    for (const CrossFactor& c : kCrossFactors)
        add("FiCross", {c.n, c.tsp1, c.tsp2, c.t1, c.t2}, c.factor);
    const TubeBank& g = kGasBank;
    add("Alfa1c", {g.tg, g.vel, g.r, g.dz, g.s1, g.s2, g.z2}, g.inlineAlpha);
    add("Alfa1s", {g.tg, g.vel, g.r, g.dz, g.s1, g.s2, g.z2}, g.staggeredAlpha);
    const AirBank& a = kAirBank;
    add("Alfa1sAir", {a.tair, a.vel, a.dz, a.s1, a.s2, a.z2}, a.alpha);
    const GasInTube& gt = kGasInTube;
    add("Alfa2Gas", {gt.tg, gt.vel, gt.r, gt.dw}, gt.alpha);
    const WaterInTube& w = kWaterInTube;
    add("Alfa2", {w.t, w.p, w.vel, w.dw}, w.alpha);
    const Radiation& r = kRadiation;
    add("Alfar", {r.tg, r.tsurf, r.emis}, r.alpha);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HeatReference, HostCaseTest, testing::ValuesIn(referenceCases()),
                         hostCaseName);

const HostCase kTemperatureDifferenceCases[] = {
    {"dtCounterflow",{1000, 600, 200, 600},exactly(400.0)                                                   },
    {      "FiCross",
     {HostArg::complex(2, 5), 1000, 600, 200, 400},
     value(reference::kCrossFactors[1].factor)                     },
    {      "FiCross",     {1, 1000, 100, 200, 300},       error(11)},
    {      "dtCross",     {1, 1000, 100, 200, 300},       error(11)},
    {      "FiCross",      {1, 500, 300, 100, 600},       error(12)},
    {      "dtCross",      {1, 500, 50, 100, 1000},       error(12)},
    {      "FiCross",     {1, 1000, 200, 200, 400},     undefined()}, // P = 1 passes the check
    {      "dtCross",      {1, 500, 300, 100, 500},     undefined()}, // P = 1/R passes the check
    {"dtCounterflow",        {1000, 100, 200, 300},     undefined()}, // no check: ends of opposite sign
};

// The example coal and natural gas as worksheet rows, and the legacy edition's percent rows.
const HostArg kCoal = HostArg::row({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});
const HostArg kGas = HostArg::row({0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0});
const HostArg kPercentCoal = HostArg::row({10, 20, 56, 4, 8, 1, 1, 0.9});
const HostArg kPercentGas = HostArg::row({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0});
const HostArg kPercentMoistGas = HostArg::row({0, 95, 0, 2, 0, 1, 0, 1.5, 0, 0.5, 0, 1});
const HostArg kCoalColumn = HostArg::column({0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9});

// The legacy model counts the coal's sulphur dioxide with its carbon dioxide, which then
// radiates with it, and forms the theoretical air with 8.89 * 0.375 for sulphur: its values
// for the percent coal lie this close (relative) to the references of the fractions.
Expected nearEmissivity(double x) {
    return value(x, 1e-3);
}
Expected nearExitTemperature(double x) {
    return value(x, 1e-4);
}
Expected nearBalance(double x) {
    return value(x, 1e-6);
}

const HostCase kConvectionCases[] = {
    {"Alfa2Gas", {400, 12, HostArg::complex(0.1, 1.0), 0.05}, value(reference::kGasInTube.alpha)},
    {   "Alfar",                           {1000, 1000, 0.3},                        undefined()}, // tsurf = tg: 0/0
    {   "Alfa2",                       {800, 100, 1.5, 0.04},                 value(2646.826172)}, // the bounds are computed
    {   "Alfa2",                {0.01, 0.0006112, 1.5, 0.04},                 value(3803.367766)},
    {   "Alfa2",                   {800.0001, 15, 1.5, 0.04},                           error(3)},
    {   "Alfa2",                     {0.0099, 15, 1.5, 0.04},                           error(3)},
    {   "Alfa2",                  {300, 100.0001, 1.5, 0.04},                           error(4)},
    {   "Alfa2",                   {300, 0.00061, 1.5, 0.04},                           error(4)},
    {   "Alfa2",                       {900, 200, 1.5, 0.04},                           error(3)}, // t is checked first
    {   "Alfa2",         {kUndefinedArgument, 15, 1.5, 0.04},                           error(3)},
    {   "Alfa2",        {300, kUndefinedArgument, 1.5, 0.04},                           error(4)},
 // A NaN velocity or diameter has no coefficient, found at once (the water at 590 °C,
 // 95.9 MPa lies in a mended band of the volume iteration).
    {"Alfa2", {590, 95.9, kUndefinedArgument, kUndefinedArgument}, undefined()},
    {"Alfa2", {590, 95.9, 1.5, kUndefinedArgument}, undefined()},
};

// Functions of a fuel row: the example furnace (fuel flow 10, walls 1500 m², layer 5 m,
// Psi = M = 0.45) and air heater, for the fractions of the current edition.
const HostCase kFuelCases[] = {
    {   "EmisGas",                      {1000, 1.2, 3.0, kCoal},value(reference::kCoalEmissivity)                                                                                  },
    {   "EmisGas",                                         {1000, 1.2, 3.0, kGas},  value(reference::kGasEmissivity)},
    {   "EmisGas",                                  {1000, 1.2, 3.0, kCoalColumn},                       undefined()},
    {    "Tadiab",                                            {1.2, 25000, kCoal},  value(reference::kCoalAdiabatic)},
    {    "Tadiab",                                                {1.2, 0, kCoal},                      exactly(0.0)},
    {    "Tadiab",                                           {1.18, 36515, kCoal},                       undefined()}, // beyond the largest t Cg(t)
    {    "tKpBis",             {1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, kCoal},   value(reference::kCoalExitOnce)},
    {"FindtKpBis",
     {1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, kCoal},
     value(reference::kCoalExitSettled)                                                                             },
    {"FindtKpBis",            {1100, 1.18, 36515, 10, 1500, 5, 0.45, 0.45, kCoal},                       undefined()},
    {     "kLUVO",
     {150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, kCoal},
     value(reference::kCoalAirHeater)                                                                               },
    {     "kLUVO", {150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, kCoalColumn},                       undefined()},
 // A negative heat: the steps t = Q / Cg(t) settle into a cycle of two values, which has no
 // adiabatic temperature between them.
    {"Tadiab", {0.001, -2455.18, kCoal}, undefined()},
    {"FindtKpBis", {3.71, 0.001, -2455.18, 22.2, 550, 374, 20, -289.96, kCoal}, undefined()},
};

// The same for the percent rows of the legacy edition, which has no gas of 12 components.
// clang-format off (the formatter's alignment of this table's long rows breaks it apart)
const HostCase kPercentFuelCases[] = {
    {   "EmisGas",  {1000, 1.2, 3.0, kPercentCoal},nearEmissivity(reference::kCoalEmissivity)                                                                     },
    {   "EmisGas",                     {1000, 1.2, 3.0, kPercentGas},           value(reference::kGasEmissivity)},
    {   "EmisGas",                {1000, 1.2, 3.0, kPercentMoistGas},                                undefined()},
    {    "Tadiab",                        {1.2, 25000, kPercentCoal},     nearBalance(reference::kCoalAdiabatic)},
    {    "Tadiab",                            {1.2, 0, kPercentCoal},                               exactly(0.0)},
    {    "tKpBis",
     {1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, kPercentCoal},
     nearExitTemperature(reference::kCoalExitOnce)                                                              },
    {"FindtKpBis",
     {1100, 1.2, 25000, 10, 1500, 5, 0.45, 0.45, kPercentCoal},
     nearExitTemperature(reference::kCoalExitSettled)                                                           },
    {     "kLUVO",
     {150, 250, 1.1, 1.3, 10, 0.85, 0.0096, 0.037, 20, kPercentCoal},
     nearBalance(reference::kCoalAirHeater)                                                                     },
};
// clang-format on

// Each case of a table, restricted to one edition.
std::vector<HostCase> inEdition(const HostCase* first, const HostCase* last, Only only) {
    std::vector<HostCase> cases(first, last);
    for (HostCase& c : cases)
        c.only = only;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TemperatureDifference, HostCaseTest,
                         testing::ValuesIn(kTemperatureDifferenceCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(Convection, HostCaseTest, testing::ValuesIn(kConvectionCases),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(FuelFunctions, HostCaseTest,
                         testing::ValuesIn(inEdition(std::begin(kFuelCases), std::end(kFuelCases),
                                                     Only::current)),
                         hostCaseName);
INSTANTIATE_TEST_SUITE_P(PercentFuelFunctions, HostCaseTest,
                         testing::ValuesIn(inEdition(std::begin(kPercentFuelCases),
                                                     std::end(kPercentFuelCases), Only::legacy)),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
