#include "tests/host/host_cases.hpp"

#include <cmath>

namespace boilerfn::test {

std::string hostCaseName(const testing::TestParamInfo<HostCase>& info) {
    return info.param.function + "_" + std::to_string(info.index);
}

void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.function << "(";
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const HostArg& a = c.args[i];
        *os << (i ? ", " : "");
        if (!a.isArray) {
            *os << a.scalar.re;
            continue;
        }
        *os << "[";
        for (std::size_t r = 0; r < a.rows.size(); ++r)
            for (std::size_t k = 0; k < a.rows[r].size(); ++k)
                *os << (r || k ? (k ? ", " : "; ") : "") << a.rows[r][k];
        *os << "]";
    }
    *os << ")";
}

TEST_P(HostCaseTest, MatchesExpected) {
    const HostCase& c = GetParam();
    if ((c.only == Only::current && legacyEditionLoaded()) ||
        (c.only == Only::legacy && !legacyEditionLoaded()))
        GTEST_SKIP() << "not in this edition";
    const HostOutcome out = callHost(c.function, c.args);
    ASSERT_TRUE(out.found) << c.function << " is not registered";
    ASSERT_EQ(out.status, c.expected.status);
    if (c.expected.status != 0) {
        EXPECT_TRUE(out.untouched) << "result written on error";
        return;
    }
    const bool isRow = !out.row.empty() || out.resultCols > 0;
    if (!isRow) {
        EXPECT_EQ(out.scalar.im, 0.0);
    }
    const std::vector<double> got = isRow ? out.row : std::vector<double>{out.scalar.re};
    if (c.expected.undefined) {
        for (double g : got)
            EXPECT_TRUE(std::isnan(g)) << g;
        return;
    }
    ASSERT_EQ(got.size(), c.expected.values.size());
    if (isRow) {
        EXPECT_EQ(out.resultRows, 1u);
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        const double want = c.expected.values[i];
        if (c.expected.tolerance == 0.0)
            EXPECT_EQ(got[i], want) << "element " << i;
        else
            EXPECT_NEAR(got[i], want, c.expected.tolerance * std::fabs(want) + 1e-300)
                << "element " << i;
    }
}

} // namespace boilerfn::test
