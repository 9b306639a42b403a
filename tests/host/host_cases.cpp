/*
 * Runs one table row as one GoogleTest case: the row is first matched against the loaded edition,
 * then called through callHost, logged if a log is set, and compared by status, then shape, then
 * values. Logging comes before the comparison, so a case with a wrong result is logged too, while
 * a skipped one is not. The log is a file-wide handle that the caller sets before the tests run
 * and closes after them.
 */
#include "tests/host/host_cases.hpp"

#include <cmath>
#include <cstring>

#include "host/catalogue.hpp"

namespace boilerfn::test {

// GoogleTest needs names that are unique within an instantiation; the index keeps rows of the same
// function apart, as in pSat_0 and pSat_1.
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

namespace {

// Null means no log. logArgs and logCase write to it without a check, so the test body makes that
// check first.
std::FILE* caseLog = nullptr;

// Whether a user function takes any part of the water and steam formulation, as its
// catalogue row names it.
bool restsOnSteam(const std::string& function) {
    const host::CatalogueRow* row = host::findFunction(function, host::Edition::current);
    return row != nullptr && row->doc.reference.steam != host::kNoSteam;
}

void logArgs(const std::vector<HostArg>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const HostArg& a = args[i];
        std::fputs(i ? "," : "", caseLog);
        if (!a.isArray) {
            std::fprintf(caseLog, "{\"re\":\"%a\",\"im\":\"%a\"}", a.scalar.re, a.scalar.im);
            continue;
        }
        std::fputs("{\"rows\":[", caseLog);
        for (std::size_t r = 0; r < a.rows.size(); ++r) {
            std::fputs(r ? ",[" : "[", caseLog);
            for (std::size_t k = 0; k < a.rows[r].size(); ++k)
                std::fprintf(caseLog, "%s\"%a\"", k ? "," : "", a.rows[r][k]);
            std::fputs("]", caseLog);
        }
        std::fputs("]}", caseLog);
    }
}

void logCase(const HostCase& c, const HostOutcome& out) {
    std::fprintf(caseLog, "{\"edition\":\"%s\",\"function\":\"%s\",\"args\":[",
                 loadedEdition().c_str(), c.function.c_str());
    logArgs(c.args);
    std::fprintf(caseLog, "],\"status\":%d,\"row\":%s,\"result\":[", out.status,
                 out.resultCols > 0 ? "true" : "false");
    const std::vector<double> got =
        out.resultCols > 0 ? out.row : std::vector<double>{out.scalar.re};
    // An error case gets an empty result list, which keeps the sentinel still in the scalar out of
    // the log. A result of 1.0 is logged as 3ff0000000000000.
    for (std::size_t i = 0; out.status == 0 && i < got.size(); ++i) {
        unsigned long long bits;
        std::memcpy(&bits, &got[i], sizeof bits);
        std::fprintf(caseLog, "%s\"%016llx\"", i ? "," : "", bits);
    }
    std::fputs("]}\n", caseLog);
}

} // namespace

void setCaseLog(std::FILE* log) {
    caseLog = log;
}

TEST_P(HostCaseTest, MatchesExpected) {
    const HostCase& c = GetParam();
    if ((c.only == Only::current && legacyEditionLoaded()) ||
        (c.only == Only::legacy && !legacyEditionLoaded()) ||
        (c.only == Only::if97 && !if97EditionLoaded()))
        GTEST_SKIP() << "not in this edition";
    // Status 0 includes undefined(), so rows that expect NaN are skipped here as well.
    if (if97EditionLoaded() && c.only != Only::if97 && c.expected.status == 0 &&
        restsOnSteam(c.function))
        GTEST_SKIP() << "a value of the current edition's water and steam formulation";
    const HostOutcome out = callHost(c.function, c.args);
    ASSERT_TRUE(out.found) << c.function << " is not registered";
    if (caseLog != nullptr)
        logCase(c, out);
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
    // The bound scales with the wanted value: 100.0 at 1e-9 may be off by 1e-7. The added 1e-300
    // keeps it above zero when the wanted value is 0.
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
