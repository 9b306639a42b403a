// A range of a worksheet: the points first, first + step, ... up to last.
#pragma once

#include <cstddef>
#include <string>

namespace boilerfn::calc {

inline constexpr std::size_t kMaxRangePoints = 10'000'000;

// Points first, first + step, ... up to last: `count` points, at most kMaxRangePoints. None
// lies beyond last; the last point, where the steps reach last within rounding, is last.
struct Range {
    double first = 0.0;
    double last = 0.0;
    double step = 1.0;
    std::size_t count = 0;
    bool reachesLast = false;

    double at(std::size_t i) const {
        if (reachesLast && i + 1 == count)
            return last;
        const double x = first + static_cast<double>(i) * step;
        return x < last ? x : last;
    }
};

// Makes a range from its bounds and step, or says why there is none.
bool makeRange(double first, double last, double step, Range& range, std::string& why);

} // namespace boilerfn::calc
