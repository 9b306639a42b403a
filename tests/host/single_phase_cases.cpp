#include <cmath>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

const HostCase kSinglePhaseCases[] = {
  // Reference states: compressed liquid, steam, dense fluid and hot steam.
    {"h_tp",                                             {20.0, 0.101325},    value(83.95480396)},
    {"v_tp",                                             {20.0, 0.101325}, value(0.001001679528)},
    {"s_tp",                                             {20.0, 0.101325},   value(0.2962770769)},
    {  "Cp",                                             {20.0, 0.101325},    value(4.181841058)},
    {"h_tp",                                                 {100.0, 1.0},    value(419.7387403)},
    {"v_tp",                                                 {100.0, 1.0}, value(0.001043235963)},
    {"s_tp",                                                 {100.0, 1.0},    value(1.306163861)},
    {  "Cp",                                                 {100.0, 1.0},    value(4.213629969)},
    {"h_tp",                                                {300.0, 10.0},    value(1343.708142)},
    {"v_tp",                                                {300.0, 10.0}, value(0.001397845022)},
    {"s_tp",                                                {300.0, 10.0},    value(3.249413161)},
    {  "Cp",                                                {300.0, 10.0},    value(5.703248909)},
    {"h_tp",                                                {540.0, 13.5},    value(3437.999288)},
    {"v_tp",                                                {540.0, 13.5},  value(0.02529291908)},
    {"s_tp",                                                {540.0, 13.5},    value(6.552345836)},
    {  "Cp",                                                {540.0, 13.5},     value(2.65498252)},
    {"h_tp",                                                {360.0, 25.0},    value(1701.347357)},
    {"v_tp",                                                {360.0, 25.0}, value(0.001697540853)},
    {"s_tp",                                                {360.0, 25.0},    value(3.803684458)},
    {  "Cp",                                                {360.0, 25.0},    value(8.073664504)},
    {"h_tp",                                                {700.0, 50.0},    value(3609.193494)},
    {"v_tp",                                                {700.0, 50.0}, value(0.007722991899)},
    {"s_tp",                                                {700.0, 50.0},    value(6.212467081)},
    {  "Cp",                                                {700.0, 50.0},    value(3.277529854)},
 // Only the real parts count.
    {"h_tp", {HostArg::complex(540.0, 7.0), HostArg::complex(13.5, -1.0)},    value(3437.999288)},
 // Range checks: t first (code 3), then p (code 4); NaN fails.
    {"h_tp",                                                {800.01, 1.0},              error(3)},
    {"v_tp",                                                {0.0099, 1.0},              error(3)},
    {"s_tp",                                                {-5.0, 200.0},              error(3)},
    {  "Cp",                                    {kUndefinedArgument, 1.0},              error(3)},
    {"h_tp",                                              {100.0, 0.0006},              error(4)},
    {"v_tp",                                            {100.0, 100.0001},              error(4)},
    {"s_tp",                                  {100.0, kUndefinedArgument},              error(4)},
    {  "Cp",                                               {800.0, 200.0},              error(4)},
 // The mended bands of the volume iteration: hot steam where the secant stalls, and the
 // dense fluid next to the critical point, where it creeps to its cap.
    {"h_tp",                                                  {600.0, 99.9}, value(2860.9024390290128, 1e-12)},
    {"v_tp",                                                 {374.15, 22.15}, value(0.0025989453317760702, 1e-12)},
    {  "Cp",                                                 {374.21, 22.17}, value(233.70630303660874, 1e-12)},
};

INSTANTIATE_TEST_SUITE_P(SinglePhase, HostCaseTest, testing::ValuesIn(kSinglePhaseCases),
                         hostCaseName);

// The bounds are inclusive: every corner of the admitted range is computed, with a finite
// value (at 0.01 °C the reduced temperature rounds below the stored lower bound; at 800 °C
// Cp takes the backward difference).
TEST(SinglePhaseBounds, CornersOfTheRangeHaveValues) {
    for (const char* function : {"h_tp", "v_tp", "s_tp", "Cp"})
        for (const double t : {0.01, 800.0})
            for (const double p : {0.0006112, 100.0}) {
                const HostOutcome out = callHost(function, {t, p});
                ASSERT_TRUE(out.found) << function;
                EXPECT_EQ(out.status, 0) << function << "(" << t << ", " << p << ")";
                EXPECT_TRUE(std::isfinite(out.scalar.re))
                    << function << "(" << t << ", " << p << ") = " << out.scalar.re;
            }
}

} // namespace
} // namespace boilerfn::test
