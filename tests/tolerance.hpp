// Relative tolerances of the tests' reference values, by the significant digits a value is
// given to: half a unit of its last digit, with a margin for the rounding of the reference
// itself. A test of exact bits compares with EXPECT_EQ instead.
#pragma once

namespace boilerfn::tolerance {

inline constexpr double kTenDigits = 1e-9;
inline constexpr double kNineDigits = 6e-9;
inline constexpr double kEightDigits = 3e-8;
inline constexpr double kSevenDigits = 3e-7;

} // namespace boilerfn::tolerance
