#include "calc/suggest.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace boilerfn::calc {
namespace {

// Names longer than this are not taken for mistyped ones (nor compared with those).
constexpr std::size_t kLongestMistyped = 64;

char folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits from a to b, case aside (optimal string alignment: insertions, deletions,
// substitutions and swaps of neighbours), or more than `limit` as limit + 1.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if ((n > m ? n - m : m - n) > limit)
        return limit + 1;
    std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = i;
        std::size_t best = current[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const bool same = folded(a[i - 1]) == folded(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) &&
                folded(a[i - 2]) == folded(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
            best = std::min(best, current[j]);
        }
        if (best > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[m], limit + 1);
}

} // namespace

std::string nearestName(std::string_view name, std::span<const std::string_view> candidates) {
    if (name.size() > kLongestMistyped)
        return "";
    const std::size_t limit = name.size() <= 4 ? 1 : 2;
    std::string_view best;
    std::size_t bestDistance = limit + 1;
    for (std::string_view c : candidates) {
        if (c.size() > kLongestMistyped)
            continue;
        const std::size_t d = editDistance(name, c, limit);
        if (d < bestDistance && d < name.size() && c != name) {
            best = c;
            bestDistance = d;
        }
    }
    return std::string(best);
}

} // namespace boilerfn::calc
