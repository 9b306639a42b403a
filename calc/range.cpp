/*
 * Checks the bounds and step of a range and counts its points; the range is written only after the
 * last check, so a refused one is left as it was.
 */
#include "calc/range.hpp"

#include <cmath>

namespace boilerfn::calc {

bool makeRange(double first, double last, double step, Range& range, std::string& why) {
    // Comes first because NaN compares false and would pass the next two tests.
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step)) {
        why = "the bounds and step of a range must be finite numbers";
        return false;
    }
    if (step <= 0.0) {
        why = "the step of a range must be positive";
        return false;
    }
    if (last < first) {
        why = "a range runs from its first value up to its last: the last is below the first";
        return false;
    }
    // Points first + i * step for i = 0, 1, ... while they do not pass last by more than a
    // rounding error of the span.
    const double span = (last - first) / step;
    // Also stops a span that overflowed to infinity before it is converted to an integer.
    if (!(span < static_cast<double>(kMaxRangePoints))) {
        why = "a range of more than 10000000 points";
        return false;
    }
    // In doubles 0.3 / 0.1 falls just below 3; the allowance lifts it, so 0 to 0.3 has 4 points.
    const auto count = static_cast<std::size_t>(std::floor(span * (1.0 + 1e-12) + 1e-9)) + 1;
    if (count > kMaxRangePoints) {
        why = "a range of more than 10000000 points";
        return false;
    }
    range.first = first;
    range.last = last;
    range.step = step;
    range.count = count;
    // True for 300 to 600 by 100; false for 0 to 1 by 0.3, which ends at 0.9.
    range.reachesLast = std::fabs(span - static_cast<double>(count - 1)) <= span * 1e-12 + 1e-9;
    return true;
}

} // namespace boilerfn::calc
