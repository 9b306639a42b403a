#include "python/src/example.hpp"

#include <cfenv>
#include <charconv>
#include <string_view>
#include <vector>

#include "python/src/call.hpp"
#include "python/src/table.hpp"

namespace boilerfn::python {
namespace {

// The arguments of an example call: the scalars in catalogue order and the composition.
struct ExampleArguments {
    std::vector<double> scalars;
    std::vector<double> composition;
};

// Reads the text of an example call as the catalogue writes it, "name(a, [b, c, ...], d)",
// with numbers at the scalars' positions and a bracketed row at the composition's.
class CallReader {
  public:
    explicit CallReader(std::string_view text) : text_(text) {}

    bool read(const UFuncPlan& plan, ExampleArguments& arguments) {
        if (!take(plan.row->record.name) || !take("("))
            return false;
        for (int a = 0; a < plan.argCount; ++a) {
            if (a > 0 && !take(","))
                return false;
            if (a != plan.fuelArgument) {
                double x;
                if (!number(x))
                    return false;
                arguments.scalars.push_back(x);
                continue;
            }
            if (!take("["))
                return false;
            do {
                double x;
                if (!number(x))
                    return false;
                arguments.composition.push_back(x);
            } while (take(","));
            if (!take("]"))
                return false;
        }
        return take(")") && (skipBlanks(), text_.empty());
    }

  private:
    void skipBlanks() {
        while (!text_.empty() && text_.front() == ' ')
            text_.remove_prefix(1);
    }

    bool take(std::string_view word) {
        skipBlanks();
        if (!text_.starts_with(word))
            return false;
        text_.remove_prefix(word.size());
        return true;
    }

    // A number as C writes one (from_chars: independent of the locale).
    bool number(double& x) {
        skipBlanks();
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), x);
        if (error != std::errc())
            return false;
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
        return true;
    }

    std::string_view text_;
};

} // namespace

std::string exampleValue(const UFuncPlan& plan) {
    const host::CatalogueRow& row = *plan.row;
    ExampleArguments arguments;
    if (!host::exampleHolds(row, host::builtEdition) ||
        !CallReader(row.doc.example).read(plan, arguments))
        return "";
    double result[kMaxComposition];
    // Evaluated when the module is made: the floating-point flags are left as they were.
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    const std::int32_t status =
        evaluateElement(plan, arguments.scalars.data(), arguments.composition, result);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    if (status != 0)
        return "";
    if (plan.resultColumns == 0)
        return formatNumber(result[0]);
    std::string values;
    for (int c = 0; c < plan.resultColumns; ++c)
        values += (c ? ", " : "") + formatNumber(result[c]);
    return "[" + values + "]";
}

} // namespace boilerfn::python
