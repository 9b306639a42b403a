// libFuzzer harness of the worksheet: the input is a worksheet, read and printed as the
// calculator reads and prints one. Its first byte chooses the printer's options (aligned or
// CSV, decimal commas, digits, units, --table); its lines follow. With its top bit set, the
// lines after the first empty one are the arguments of --table, planned over the definitions
// of the lines before it. Tables of up to kRowsPrinted rows are printed whole; a larger one
// has its headings' units worked out and its first rows evaluated.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/line_reader.hpp"
#include "calc/options.hpp"
#include "calc/printer.hpp"
#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace {

using namespace boilerfn::calc;

constexpr std::size_t kRowsPrinted = 2000;

std::FILE* nullFile() {
    static std::FILE* null = std::fopen("/dev/null", "w");
    return null;
}

Options optionsOf(std::uint8_t choice) {
    Options o;
    o.csv = (choice & 1) != 0;
    o.decimalComma = o.csv && (choice & 2) != 0;
    o.separator = o.decimalComma ? ';' : (choice & 4) != 0 ? '\t' : ',';
    o.units = (choice & 8) == 0;
    o.echoComments = (choice & 16) != 0;
    o.strict = (choice & 32) != 0;
    o.digits = (choice & 64) != 0 ? 17 : kDefaultDigits;
    return o;
}

// The first rows of a table too large to print whole, and the units of its headings.
void sample(const TablePlan& plan) {
    tableUnits(plan);
    std::size_t rows = 0;
    tabulate(plan,
             [&](const std::vector<double>&, const std::vector<Cell>&) { return ++rows < 100; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = subhostLoad("libboilerfn.so") != 0;
    if (!loaded) {
        std::fputs("worksheet_fuzzer: cannot load libboilerfn.so beside the substitute host\n",
                   stderr);
        std::abort();
    }
    if (size == 0)
        return 0;
    const Options options = optionsOf(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Worksheet sheet;
    Printer printer(options, nullFile(), nullFile());
    const bool tableArguments = (data[0] & 128) != 0;
    std::vector<std::string> arguments;
    std::size_t number = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line(text.substr(start, std::min(end - start, kMaxLineBytes)));
        start = end + 1;
        ++number;
        if (tableArguments && (line.empty() || !arguments.empty())) {
            if (!line.empty())
                arguments.push_back(line);
            else if (arguments.empty())
                arguments.emplace_back(); // the worksheet ends here; no argument yet
            continue;
        }
        const LineResult r = sheet.evaluate(line);
        if (r.kind == LineResult::table && rowCount(r.plan.ranges) > kRowsPrinted) {
            printer.finish();
            sample(r.plan);
        } else {
            printer.print(r, number, line);
        }
    }
    printer.finish();
    if (tableArguments && arguments.size() > 1) {
        arguments.erase(arguments.begin());
        const LineResult plan = sheet.planTable(arguments);
        if (plan.kind == LineResult::table && rowCount(plan.plan.ranges) > kRowsPrinted)
            sample(plan.plan);
        else if (plan.kind == LineResult::table)
            printer.table(plan.plan);
    }
    return 0;
}
