#include <cmath>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"
#include "tests/reference/steam.hpp"

namespace boilerfn::test {
namespace {

// The reference states: compressed liquid, steam, dense fluid and hot steam.
std::vector<HostCase> referenceStateCases() {
    std::vector<HostCase> cases;
    for (const reference::StateTP& c : reference::kStatesTP)
        for (const auto& [name, expected] : {
                 std::pair{"h_tp",  c.h},
                 std::pair{"v_tp",  c.v},
                 std::pair{"s_tp",  c.s},
                 std::pair{  "Cp", c.cp}
        })
            cases.push_back({
                name, {c.t, c.p},
                 value(expected)
            });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SinglePhaseStates, HostCaseTest, testing::ValuesIn(referenceStateCases()),
                         hostCaseName);

const HostCase kSinglePhaseCases[] = {
  // Only the real parts count.
    {"h_tp", {HostArg::complex(540.0, 7.0), HostArg::complex(13.5, -1.0)}, value(3437.999288)},
 // Range checks: t first (code 3), then p (code 4); NaN fails.
    {"h_tp",                                                {800.01, 1.0},           error(3)},
    {"v_tp",                                                {0.0099, 1.0},           error(3)},
    {"s_tp",                                                {-5.0, 200.0},           error(3)},
    {  "Cp",                                    {kUndefinedArgument, 1.0},           error(3)},
    {"h_tp",                                              {100.0, 0.0006},           error(4)},
    {"v_tp",                                            {100.0, 100.0001},           error(4)},
    {"s_tp",                                  {100.0, kUndefinedArgument},           error(4)},
    {  "Cp",                                               {800.0, 200.0},           error(4)},
 // The mended bands of the volume iteration: hot steam where the secant stalls, and the
 // dense fluid next to the critical point, where it creeps to its cap.
    {"h_tp", {600.0, 99.9}, value(2860.9024390290128, 1e-12)},
    {"v_tp", {374.15, 22.15}, value(0.0025989453317760702, 1e-12)},
    {"Cp", {374.21, 22.17}, value(233.70630303660874, 1e-12)},
};

INSTANTIATE_TEST_SUITE_P(SinglePhase, HostCaseTest, testing::ValuesIn(kSinglePhaseCases),
                         hostCaseName);

} // namespace
} // namespace boilerfn::test
