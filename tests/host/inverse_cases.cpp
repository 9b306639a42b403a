/*
 * Checks the functions that find a steam state from pressure and enthalpy, pressure and entropy,
 * or temperature and volume. Each table feeds HostCaseTest, which calls the named function through
 * the substitute host and compares status and value, so a new row needs no new test code. The
 * tables share states, so a result in one can be followed into another. The last test uses no
 * table: it reads the host's list of registered functions and pins the order of eight of them.
 */
#include "tests/host/host_cases.hpp"

#include <cstring>

#include "subhost/subhost.h"

namespace boilerfn::test {
namespace {

// Arguments are pressure in MPa, then enthalpy in kJ/kg. The dryness is not clamped to 0..1: at
// 13.5 MPa the superheated state gives 1.7176, and the compressed liquid at 10 MPa gives -0.3105.
// The -999 is an ordinary result with status 0, unlike error(4), which is a status. The lowest
// pressure admitted is 0.0006112: that row returns a value, while 0.00061119 is refused.
// Tolerances are relative, so 0.1 on 0.01 °C allows 0.001 K. A value as small as -1e-322 is lost
// when added to any number of ordinary size, yet its rows still ask for NaN.
const HostCase kPressureEnthalpyCases[] = {
  // Superheated steam, wet steam and compressed liquid.
    {"t_ph",                                               {13.5, 3438.0},    value(539.9993142)},
    {"s_ph",                                               {13.5, 3438.0},    value(6.552343596)},
    {"v_ph",                                               {13.5, 3438.0},  value(0.02529288856)},
    {"x_ph",                                               {13.5, 3438.0},    value(1.717623553)},
    {"t_ph",                                                {1.0, 2000.0},    value(179.8808204)},
    {"s_ph",                                                {1.0, 2000.0},    value(4.869616167)},
    {"v_ph",                                                {1.0, 2000.0},   value(0.1197938145)},
    {"x_ph",                                                {1.0, 2000.0},   value(0.6142884297)},
    {"t_ph",                                               {10.0, 1000.0},    value(231.7622369)},
    {"v_ph",                                               {10.0, 1000.0}, value(0.001202207286)},
    {"x_ph",                                               {10.0, 1000.0},  value(-0.3104578212)},
 // No saturation state at and above 22.12 MPa, none either just below it.
    {"x_ph",                                              {22.12, 2000.0},       exactly(-999.0)},
    {"x_ph",                                                {60.0, 100.0},       exactly(-999.0)},
    {"x_ph",                                             {22.115, 2000.0},           undefined()},
 // The pressure is checked, the enthalpy is not.
    {"t_ph",                                        {100.0000001, 3000.0},              error(4)},
    {"s_ph",                                         {0.00061119, 3000.0},              error(4)},
    {"v_ph",                                 {kUndefinedArgument, 3000.0},              error(4)},
    {"x_ph",                                  {200.0, kUndefinedArgument},              error(4)},
    {"t_ph",                                                {1.0, -100.0},           undefined()},
    {"t_ph",                                    {1.0, kUndefinedArgument},           undefined()},
    {"s_ph",                                                 {1.0, 1e308},           undefined()},
 // The dryness of an absurd enthalpy overflows: +inf with status 0.
    {"x_ph",                                          {0.0006112, 1e308}, exactly(std::numeric_limits<double>::infinity())},
    {"v_ph",                                                {1.0, -100.0},           undefined()},
    {"t_ph", {HostArg::complex(1.0, 3.0), HostArg::complex(2000.0, -1.0)},    value(179.8808204)},
 // h_tp(800, 22.12), exactly as it comes back, is the state at 800 °C; 7e-11 above it is not.
  // h_tp(0.01, 50) is the state at 0.01 °C (to 0.0005 K here).
    {"t_ph",                                  {22.12, 4053.4925824999314},           value(800.0,1e-12)},
    {"s_ph",                                  {22.12, 4053.4925824999314},    value(6.995041653)                     },
    {"v_ph",                                  {22.12, 4053.4925824999314},  value(0.02148637868)},
    {"t_ph",                                        {22.12, 4053.4925825},           undefined()                     },
    {"t_ph",                                   {50.0, 49.386118271671691},            value(0.01,0.1)},
 // Next to the critical point, where the volume iteration of a trial state has no start.
    {"s_ph", {22.060312925205832, 2193.8351781446887}, value(4.575838850603752, 1e-12)},
 // A negative enthalpy, however small, has no state.
    {"t_ph",                                               {1.0, -1e-322},           undefined()                                                                              },
    {"s_ph",                                               {1.0, -1e-322},           undefined()},
    {"v_ph",                                               {1.0, -1e-322},           undefined()                                                            },
    {"t_ph",                                         {0.0151, -1.48e-323},           undefined()},
};

// The table index keeps names unique where a function recurs: the first row runs as
// PressureEnthalpy/HostCaseTest.MatchesExpected/t_ph_0. Inserting a row renames the ones after it,
// which matters to saved test filters.
INSTANTIATE_TEST_SUITE_P(PressureEnthalpy, HostCaseTest, testing::ValuesIn(kPressureEnthalpyCases),
                         hostCaseName);

// Arguments are pressure in MPa, then entropy in kJ/(kg K). The wet rows at 1 MPa give the same
// 179.8808204 °C as the enthalpy table, since temperature there depends on pressure alone. The
// entropy 6.552345836 is what s_tv returns for 540 °C in the table below, yet t_ps gives
// 539.9948609. The row expects that figure, because the default tolerance allows only about 5e-7 K
// here and 540 would fail. For nearly this state x_ps gives 1.6355 and x_ph 1.7176: outside the
// wet region the two scales of dryness part.
const HostCase kPressureEntropyCases[] = {
    {"t_ps",                {10.0, 6.0},   value(358.5792018)},
    {"h_ps",                {10.0, 6.0},   value(2957.877236)},
    {"v_ps",                {10.0, 6.0}, value(0.02318282023)},
    {"x_ps",                {10.0, 6.0},   value(1.171114444)},
    {"t_ps",                 {1.0, 4.0},   value(179.8808204)},
    {"h_ps",                 {1.0, 4.0},   value(1606.047848)},
    {"v_ps",                 {1.0, 4.0}, value(0.08201407107)},
    {"x_ps",                 {1.0, 4.0},  value(0.4187160288)},
    {"t_ps",        {13.5, 6.552345836},   value(539.9948609)},
    {"h_ps",        {13.5, 6.552345836},   value(3437.985643)},
    {"v_ps",        {13.5, 6.552345836}, value(0.02529269032)},
    {"x_ps",        {13.5, 6.552345836},   value(1.635525746)},
    {"x_ps",               {22.12, 4.0},      exactly(-999.0)},
    {"x_ps",              {22.115, 4.4},          undefined()},
    {"t_ps",              {0.0006, 5.0},             error(4)},
    {"h_ps",              {100.01, 5.0},             error(4)},
    {"t_ps",                {1.0, -0.5},          undefined()},
    {"h_ps",  {1.0, kUndefinedArgument},          undefined()},
    {"v_ps",                {1.0, -1.0},          undefined()},
 // s_tp(800, 97.13) as it comes back is the state at 800 °C.
    {"t_ps", {97.13, 6.057726369690724},          value(800.0,1e-12)},
    {"h_ps", {97.13, 6.057726369690724},   value(3721.892737)                    },
 // A negative entropy, however small, has no state.
    {"t_ps",             {1.0, -1e-322},          undefined()},
    {"h_ps",           {1.0, -4.9e-324},          undefined()                    },
    {"v_ps",             {1.0, -1e-322},          undefined()},
 // Next to the critical point, where the volume iteration creeps or has no start.
    {"h_ps", {22.060306462281819, 4.5766001345645098}, value(2193.447962431761, 1e-12)},
    {"t_ps", {22.173981970040931, 4.2684173393519377}, value(374.21791804388738, 1e-12)},
};

INSTANTIATE_TEST_SUITE_P(PressureEntropy, HostCaseTest, testing::ValuesIn(kPressureEntropyCases),
                         hostCaseName);

// Arguments are temperature in °C, then specific volume in m³/kg. The wet row at 100 °C returns
// 0.1013245216 MPa, the same figure the saturation table expects of pSat at 100. With both
// arguments NaN the result is code 3, so the temperature check decides; a NaN, zero or negative
// volume at a valid temperature gives NaN with status 0 instead.
const HostCase kTemperatureVolumeCases[] = {
    {"p_tv",                            {300.0, 0.05},  value(4.603756802)},
    {"s_tv",                            {300.0, 0.05},  value(6.269068944)},
    {"h_tv",                            {300.0, 0.05},  value(2940.125876)},
 // Wet: the saturation pressure of t and the saturated values mixed by volume.
    {"p_tv",                             {100.0, 1.0}, value(0.1013245216)},
    {"s_tv",                             {100.0, 1.0},  value(4.919482355)},
    {"h_tv",                             {100.0, 1.0},  value(1767.034203)},
    {"p_tv",                   {540.0, 0.02529291908},  value(13.50000015)},
    {"s_tv",                   {540.0, 0.02529291908},  value(6.552345836)},
    {"h_tv",                   {540.0, 0.02529291908},  value(3437.999288)},
 // The temperature is checked, the volume is not.
    {"p_tv",                            {800.01, 1.0},            error(3)},
    {"s_tv",                            {0.0099, 1.0},            error(3)},
    {"h_tv", {kUndefinedArgument, kUndefinedArgument},            error(3)},
    {"p_tv",                            {100.0, -1.0},         undefined()},
    {"h_tv",                             {100.0, 0.0},         undefined()},
    {"s_tv",              {100.0, kUndefinedArgument},         undefined()},
};

INSTANTIATE_TEST_SUITE_P(TemperatureVolume, HostCaseTest,
                         testing::ValuesIn(kTemperatureVolumeCases), hostCaseName);

// Order matters here, not just presence: the enthalpy group has s before v, while the entropy
// group has h before v. The list is filled by loading an edition, so that has to happen before
// this test runs.
TEST(InverseRegistration, HostReceivesSphBeforeVph) {
    const char* const expected[] = {"t_ps", "h_ps", "v_ps", "x_ps", "t_ph", "s_ph", "v_ph", "x_ph"};
    // Stays -1 when t_ps is not registered.
    int first = -1;
    for (int i = 0; i < subhostFunctionCount(); ++i)
        if (std::strcmp(subhostFunction(i)->name, "t_ps") == 0)
            first = i;
    // Stops the test here, so that a negative index is never passed to subhostFunction below.
    ASSERT_GE(first, 0);
    // Positions count from t_ps, so functions registered ahead of it do not disturb the check:
    // with t_ps at 20, entries 20 to 27 are compared.
    for (int k = 0; k < 8; ++k)
        EXPECT_STREQ(subhostFunction(first + k)->name, expected[k]) << "position " << k;
}

} // namespace
} // namespace boilerfn::test
