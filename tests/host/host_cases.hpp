// Tables of user-function cases run through the substitute host. Each field's file holds
// its tables and instantiates HostCaseTest with them:
//   INSTANTIATE_TEST_SUITE_P(Saturation, HostCaseTest, testing::ValuesIn(kSaturationCases),
//                            hostCaseName);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/host/host_call.hpp"

namespace boilerfn::test {

// A NaN argument, as a worksheet can pass one.
inline constexpr double kUndefinedArgument = std::numeric_limits<double>::quiet_NaN();

// The editions a case runs in: every one (both), those of the current function set (current:
// the current and the IF97 edition), the legacy edition, the IF97 edition. In the IF97
// edition a case of a function that rests on the water and steam formulation checks its error
// code alone: its values are those of the IF97 tables (if97_cases.cpp), from python3-iapws.
enum class Only { both, current, legacy, if97 };

struct Expected {
    std::int32_t status = 0;    // 0: a value, otherwise the error code
    std::vector<double> values; // one value for a scalar result, a row otherwise
    double tolerance = 1e-9;    // relative; 0 asks for the exact bits
    bool undefined = false;     // NaN with status 0
};

// Scalar value within a relative tolerance (a reference value given to ten significant
// digits by default).
inline Expected value(double x, double tolerance = 1e-9) {
    return {0, {x}, tolerance, false};
}
// Exactly this double, bit for bit.
inline Expected exactly(double x) {
    return {0, {x}, 0.0, false};
}
// A row-vector result.
inline Expected rowOf(std::vector<double> xs, double tolerance = 1e-9) {
    return {0, std::move(xs), tolerance, false};
}
// The error of this code, with the result record untouched.
inline Expected error(std::int32_t code) {
    return {code, {}, 0.0, false};
}
// No defined value: NaN with status 0.
inline Expected undefined() {
    return {0, {}, 0.0, true};
}

struct HostCase {
    std::string function;
    std::vector<HostArg> args;
    Expected expected;
    Only only = Only::both;
};

// Shown by GoogleTest for a failing case.
void PrintTo(const HostCase& c, std::ostream* os);

class HostCaseTest : public testing::TestWithParam<HostCase> {};

// With a file set, every case run writes one JSON line to it: the edition, the function, its
// arguments (doubles in C's %a notation) and the outcome, status and result bits, so that
// other front ends can be held to the host's bits on the same table.
void setCaseLog(std::FILE* log);

// Test name from the function and its index in the table.
std::string hostCaseName(const testing::TestParamInfo<HostCase>& info);

} // namespace boilerfn::test
