// Assertions the tests share beside gtest's own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "tests/tolerance.hpp"

namespace boilerfn::testing {

// That `actual` agrees with the reference value `expected`, given to ten significant digits
// (tolerance::kTenDigits relative to it). For EXPECT_PRED_FORMAT2; EXPECT_TEN_DIGITS below.
inline ::testing::AssertionResult agreeToTenDigits(const char* actualText, const char* expectedText,
                                                   double actual, double expected) {
    const double allowed = tolerance::kTenDigits * std::fabs(expected);
    if (std::fabs(actual - expected) <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualText << " = " << ::testing::PrintToString(actual) << " differs from "
           << expectedText << " = " << ::testing::PrintToString(expected) << " by more than "
           << allowed << " (ten digits)";
}

} // namespace boilerfn::testing

// EXPECT_TEN_DIGITS(actual, expected) << "context";
#define EXPECT_TEN_DIGITS(actual, expected)                                                        \
    EXPECT_PRED_FORMAT2(::boilerfn::testing::agreeToTenDigits, actual, expected)
