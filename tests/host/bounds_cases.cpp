// The range checks of the water and steam functions are closed intervals: a call at a bound
// passes its check and is computed.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

// What a call at a bound gives beside status 0: any number (the inverse functions at the
// pressure bounds, whose states can lie outside the formulation), a finite value, a
// positive one, or NaN (the saturated states of the IF97 edition above its critical
// temperature, 373.946 °C).
enum class AtBound { accepted, finite, positive, undefined };

struct BoundCase {
    std::string function;
    std::vector<HostArg> args;
    AtBound gives;
    AtBound givesInIf97;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    PrintTo(HostCase{c.function, c.args, {}}, os);
}

// Functions that share their checked arguments (their names separated by blanks), each
// called at every one of the points.
struct BoundGroup {
    AtBound gives;
    const char* functions;
    const std::vector<std::vector<HostArg>>& points;
    AtBound givesInIf97 = gives;
};

using Points = std::vector<std::vector<HostArg>>;
// The lowest saturation temperature, and 374.0 °C, where the saturated heat capacities and
// transport properties stop.
const Points kLowestSaturation = {{0.01}};
const Points kSaturationTo374 = {{374.0}};
// Every corner of the (t, p) range, and the three Lambda is asked at.
const Points kCorners = {
    { 0.01, 0.0006112},
    { 0.01,     100.0},
    {800.0, 0.0006112},
    {800.0,     100.0}
};
const Points kHighCorner = {
    {800.0, 100.0}
};
const Points kConductivityCorners = {
    {800.0,     100.0},
    { 0.01,     100.0},
    {800.0, 0.0006112}
};
// The pressure bounds with an enthalpy, with an entropy, and the highest one of Visc_ph.
const Points kPressureBoundsH = {
    {0.0006112, 3000.0},
    {    100.0, 3000.0}
};
const Points kPressureBoundsS = {
    {0.0006112, 7.0},
    {    100.0, 7.0}
};
const Points kHighestPressureH = {
    {100.0, 1500.0}
};

// At 0.01 °C the reduced temperature rounds below the lowest one of the formulation; at
// 800 °C Cp takes the backward difference. The inverse functions at the pressure bounds may
// have no state (any number passes).
const BoundGroup kBoundGroups[] = {
    {  AtBound::finite,     "h1Sat h2Sat v1Sat v2Sat s1Sat s2Sat Cp1Sat Cp2Sat",    kLowestSaturation},
    {AtBound::positive, "Cp1Sat Cp2Sat Visc1Sat Visc2Sat Lambda1Sat Lambda2Sat",     kSaturationTo374,AtBound::undefined},
    {  AtBound::finite,                                     "h_tp v_tp s_tp Cp",             kCorners                    },
    {AtBound::accepted,                                   "t_ph s_ph v_ph x_ph",     kPressureBoundsH},
    {AtBound::accepted,                                   "t_ps h_ps v_ps x_ps",     kPressureBoundsS                    },
    {AtBound::positive,                                                  "Visc",          kHighCorner},
    {AtBound::positive,                                                "Lambda", kConductivityCorners                    },
    {AtBound::positive,                                               "Visc_ph",    kHighestPressureH},
};

std::vector<BoundCase> boundCases() {
    std::vector<BoundCase> cases;
    for (const BoundGroup& group : kBoundGroups)
        for (const std::vector<HostArg>& point : group.points) {
            std::istringstream functions(group.functions);
            for (std::string function; functions >> function;)
                cases.push_back({function, point, group.gives, group.givesInIf97});
        }
    return cases;
}

class BoundCaseTest : public testing::TestWithParam<BoundCase> {};

TEST_P(BoundCaseTest, IsComputed) {
    const BoundCase& c = GetParam();
    const HostOutcome out = callHost(c.function, c.args);
    ASSERT_TRUE(out.found) << c.function;
    ASSERT_EQ(out.status, 0);
    const double x = out.scalar.re;
    const AtBound gives = if97EditionLoaded() ? c.givesInIf97 : c.gives;
    if (gives == AtBound::undefined) {
        EXPECT_TRUE(std::isnan(x)) << x;
        return;
    }
    if (gives != AtBound::accepted) {
        EXPECT_TRUE(std::isfinite(x)) << x;
    }
    if (gives == AtBound::positive) {
        EXPECT_GT(x, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundCaseTest, testing::ValuesIn(boundCases()),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return info.param.function + "_" + std::to_string(info.index);
                         });

} // namespace
} // namespace boilerfn::test
