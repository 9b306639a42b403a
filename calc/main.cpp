// boilerfn: evaluates user-function calls through the substitute host, exactly as the
// calculation host would call them, and prints each value with its unit.
//   boilerfn 'h_tp(540, 13.5)'                     one expression
//   boilerfn examples/boiler.bfw                   a worksheet file, one line per assignment
//   boilerfn - < my.bfw                            a worksheet on standard input
//   boilerfn --table 't=300:600:20' 'h_tp(t, 13.5)'  a table over ranges (--csv: as CSV)
//   boilerfn --list [WORD] | --help NAME           the functions and their documentation
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "calc/functions.hpp"
#include "calc/help.hpp"
#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace {

using boilerfn::calc::Cell;
using boilerfn::calc::displayWidth;
using boilerfn::calc::LineResult;
using boilerfn::calc::Value;
using boilerfn::calc::Worksheet;

constexpr int kDefaultDigits = 10;
constexpr int kMaxDigits = 17; // enough to print every double exactly

// Exit statuses.
constexpr int kOk = 0;
constexpr int kLineFailed = 1;     // a function returned an error code, or a line is malformed
constexpr int kUsage = 2;          // bad options, an unreadable file, the library not loaded
constexpr int kUndefinedValue = 3; // --strict: a value is NaN or a function's marker
constexpr int kMaxReported = 10;   // distinct failures reported per table

const char kUsageText[] =
    "usage: boilerfn [OPTIONS] [--] [EXPRESSION | FILE | -]\n"
    "       boilerfn [OPTIONS] --table RANGE... EXPRESSION...\n"
    "       boilerfn [--legacy] --list [WORD] | --list --registered | --help NAME\n"
    "\n"
    "Evaluates calls of the boilerfn user functions through the substitute host.\n"
    "  EXPRESSION        one line, e.g. 'h_tp(540, 13.5)', printed as its value and unit\n"
    "  FILE              a worksheet: one 'name := expression', 'name := first : last : step'\n"
    "                    (a range) or expression per line, '#' starts a comment; each line\n"
    "                    is printed with its value, a line that uses a range as a table\n"
    "  -                 a worksheet on standard input (also when no argument is given)\n"
    "  --table RANGE...  a table: RANGE is 'name=first:last:step' (several give their\n"
    "                    product), each EXPRESSION a column\n"
    "  --csv             write the table as CSV with a header row\n"
    "  --out FILE        write the output to FILE instead of standard output\n"
    "  --digits N        significant digits of printed numbers (1 to 17, default 10)\n"
    "  --no-units        print bare numbers, without units\n"
    "  --echo-comments   keep the comments and blank lines of a worksheet in the output\n"
    "  --strict          exit with status 3 when a value is undefined (NaN, or a function's\n"
    "                    marker such as the dryness -999 outside the wet region)\n"
    "  --legacy          load the legacy edition instead of the current one\n"
    "  --list [WORD]     the functions by field with their English description; WORD\n"
    "                    keeps those whose name or description contains it\n"
    "  --list --registered  the catalogue exactly as the host receives it\n"
    "  --help NAME       parameters, units, ranges, errors and an example of a function\n"
    "  --version         the version of the calculator\n"
    "Expressions: numbers, names, calls, + - * / ^, sqrt exp ln log10 abs min max, pi,\n"
    "arrays [a, b, c] (rows separated by ';') and indices from 0 (v[1], m[1, 2]).\n"
    "Exit status: 0 success, 1 a function returned an error code or a line is malformed,\n"
    "2 bad usage or an unreadable file, 3 (with --strict) an undefined value.\n";

struct Options {
    bool legacy = false;
    bool list = false;
    bool registered = false;
    bool table = false;
    bool csv = false;
    bool units = true;
    bool strict = false;
    bool echoComments = false;
    int digits = kDefaultDigits;
    const char* help = nullptr; // --help NAME
    const char* out = nullptr;
    std::vector<std::string> inputs;
};

[[noreturn]] void usageError(const std::string& why) {
    std::fprintf(stderr, "boilerfn: %s\nTry 'boilerfn --help' for the usage.\n", why.c_str());
    std::exit(kUsage);
}

// An argument that begins with '-' is an option when it is "--word" or '-' and one letter;
// any other ("-1", "-h_tp(540, 13.5)") is an expression.
bool looksLikeOption(const char* a) {
    if (a[0] != '-' || a[1] == '\0')
        return false;
    if (a[1] == '-')
        return a[2] == '\0' || std::isalpha(static_cast<unsigned char>(a[2]));
    return std::isalpha(static_cast<unsigned char>(a[1])) && a[2] == '\0';
}

Options parseOptions(int argc, char** argv) {
    Options o;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasNext = i + 1 < argc;
        if (optionsEnded || !looksLikeOption(argv[i])) {
            o.inputs.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            if (hasNext && !looksLikeOption(argv[i + 1]))
                o.help = argv[++i];
            else {
                std::fputs(kUsageText, stdout);
                std::exit(kOk);
            }
        } else if (a == "--version") {
            std::printf("boilerfn %s\n", BOILERFN_VERSION);
            std::exit(kOk);
        } else if (a == "--legacy") {
            o.legacy = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--registered") {
            o.registered = true;
        } else if (a == "--table") {
            o.table = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a == "--no-units") {
            o.units = false;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--echo-comments") {
            o.echoComments = true;
        } else if (a == "--out") {
            if (!hasNext)
                usageError("--out needs a file name");
            o.out = argv[++i];
        } else if (a == "--digits") {
            if (!hasNext)
                usageError("--digits needs a number from 1 to " + std::to_string(kMaxDigits));
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || n < 1 || n > kMaxDigits)
                usageError("--digits takes a whole number from 1 to " + std::to_string(kMaxDigits) +
                           ", not '" + argv[i] + "'");
            o.digits = static_cast<int>(n);
        } else {
            usageError("unknown option '" + a + "'");
        }
    }
    if (o.registered && !o.list)
        usageError("--registered goes with --list");
    if (o.csv && !o.table)
        usageError("--csv writes the table of --table");
    if (o.list && (o.table || o.help))
        usageError("--list goes alone (with --legacy, --registered or a WORD)");
    if (o.list && o.inputs.size() > (o.registered ? 0u : 1u))
        usageError(o.registered ? "--list --registered takes no further argument"
                                : "--list takes one WORD at most");
    if (o.help && (o.table || !o.inputs.empty()))
        usageError("--help takes one function name");
    if (o.table && o.inputs.empty())
        usageError("--table needs a range 'name=first:last:step' and an expression");
    if (!o.table && !o.list && o.inputs.size() > 1)
        usageError("one EXPRESSION, FILE or - at a time, not " + std::to_string(o.inputs.size()) +
                   " ('" + o.inputs[0] + "', '" + o.inputs[1] +
                   "'); --table takes several expressions");
    return o;
}

// A path from UTF-8 text (the command line is read as UTF-8 on every platform).
std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::path(reinterpret_cast<const char8_t*>(utf8.c_str()));
}

std::FILE* openOutput(const std::string& name, bool binary) {
#ifdef _WIN32
    return _wfopen(pathOf(name).c_str(), binary ? L"wb" : L"w");
#else
    return std::fopen(name.c_str(), binary ? "wb" : "w");
#endif
}

#ifdef _WIN32
// The arguments as UTF-8: the narrow arguments of a Windows program are in the ANSI code page.
std::vector<std::string> utf8Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(size > 0 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), size, nullptr, nullptr);
        arguments.push_back(std::move(a));
    }
    LocalFree(wide);
    return arguments;
}
#endif

bool loadEdition(bool legacy) {
#ifdef _WIN32
    const char* file = legacy ? "boilerfn-legacy.dll" : "boilerfn.dll";
#else
    const char* file = legacy ? "libboilerfn-legacy.so" : "libboilerfn.so";
#endif
    if (subhostLoad(file) == 0 || subhostFunctionCount() == 0) {
        std::fprintf(stderr, "boilerfn: cannot load %s beside the substitute host\n", file);
        return false;
    }
    boilerfn::calc::useLegacyEdition(legacy);
    return true;
}

void put(std::FILE* out, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), out);
}

// The catalogue exactly as the host received it: name(parameters), a tab, the description.
void listRegistered(std::FILE* out) {
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const FunctionRecord* r = subhostFunction(i);
        std::fprintf(out, "%s(%s)\t%s\n", r->name, r->parameters, r->description);
    }
}

// The printer of the results of lines, and what they add up to.
class Printer {
  public:
    Printer(const Options& options, std::FILE* out) : o_(options), out_(out) {}

    int status() const {
        if (failed_)
            return kLineFailed;
        return o_.strict && undefined_ ? kUndefinedValue : kOk;
    }

    // One line's result; `line` is 0 for an expression given on the command line.
    void print(Worksheet& sheet, const LineResult& r, std::size_t line, const std::string& raw) {
        switch (r.kind) {
        case LineResult::empty:
            if (o_.echoComments && line > 0)
                put(out_, trimmedRight(raw) + "\n");
            return;
        case LineResult::failure:
            reportFailure(r, line);
            return;
        case LineResult::range:
            put(out_, r.name + " := " + describeRange(*sheet.rangeOf(r.name)) + comment(r) + "\n");
            return;
        case LineResult::assignment:
            put(out_, r.name + " := " + valueText(r.result) + comment(r) + "\n");
            return;
        case LineResult::value:
            put(out_, (line > 0 ? r.text + " = " : std::string()) + valueText(r.result) +
                          comment(r) + "\n");
            return;
        case LineResult::table:
            if (o_.echoComments && !r.comment.empty())
                put(out_, "# " + r.comment + "\n");
            table(sheet, r.plan, line);
            return;
        }
    }

    void table(Worksheet& sheet, const boilerfn::calc::TablePlan& plan, std::size_t line) {
        const bool csv = o_.csv;
        std::vector<std::string> headers;
        std::vector<std::set<std::string>> notes(plan.columns.size());
        std::set<std::string> failures;
        std::size_t moreFailures = 0;
        bool headed = false;
        std::vector<std::size_t> widths;
        const std::size_t numberWidth = static_cast<std::size_t>(o_.digits) + 3;
        sheet.tabulate(plan, [&](const std::vector<double>& point, const std::vector<Cell>& cells) {
            if (!headed) { // the units are known once the first row has been evaluated
                for (const std::string& name : plan.ranges)
                    headers.push_back(heading(name, sheet.rangeOf(name)->unit));
                for (std::size_t c = 0; c < cells.size(); ++c)
                    headers.push_back(heading(plan.headers[c], cells[c].value.unit));
                for (const std::string& h : headers)
                    widths.push_back(std::max(displayWidth(h), numberWidth));
                std::vector<std::string> row = headers;
                put(out_, csv ? csvRow(row) : alignedRow(row, widths));
                headed = true;
            }
            std::vector<std::string> row;
            for (double x : point)
                row.push_back(boilerfn::calc::formatNumber(x, o_.digits));
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const Cell& cell = cells[c];
                if (cell.failed) {
                    failed_ = true;
                    if (failures.size() < kMaxReported)
                        failures.insert(cell.error.message);
                    else if (failures.count(cell.error.message) == 0)
                        ++moreFailures;
                    row.push_back(csv               ? std::string()
                                  : cell.error.code ? "error " + std::to_string(cell.error.code)
                                                    : "error");
                    continue;
                }
                row.push_back(format(cell.value, o_.digits));
                if (!cell.value.note.empty()) {
                    undefined_ = true;
                    if (notes[c].size() < kMaxReported)
                        notes[c].insert(cell.value.note);
                }
            }
            put(out_, csv ? csvRow(row) : alignedRow(row, widths));
            return true;
        });
        if (!csv)
            for (std::size_t c = 0; c < notes.size(); ++c)
                for (const std::string& note : notes[c])
                    put(out_, "\u2014 " + plan.headers[c] + ": " + note + "\n");
        for (const std::string& message : failures)
            reportMessage(message, line, 0);
        if (moreFailures > 0)
            reportMessage("and " + std::to_string(moreFailures) + " more failures in the table",
                          line, 0);
    }

    void reportFailure(const LineResult& r, std::size_t line) {
        failed_ = true;
        reportMessage(r.error.message, line, r.error.code == 0 ? r.error.column : 0);
    }

  private:
    const Options& o_;
    std::FILE* out_;
    bool failed_ = false;
    bool undefined_ = false;

    static void reportMessage(const std::string& message, std::size_t line, std::size_t column) {
        std::string where;
        if (line > 0)
            where = "line " + std::to_string(line) + (column > 0 ? ", " : ": ");
        if (column > 0)
            where += "column " + std::to_string(column) + ": ";
        put(stderr, where + message + "\n");
    }

    static std::string trimmedRight(const std::string& s) {
        const std::size_t end = s.find_last_not_of(" \t\r");
        return end == std::string::npos ? std::string() : s.substr(0, end + 1);
    }

    std::string comment(const LineResult& r) const {
        return o_.echoComments && !r.comment.empty() ? "  # " + r.comment : std::string();
    }

    std::string valueText(const Value& v) {
        std::string s = format(v, o_.digits);
        if (o_.units && !v.unit.empty() && (v.isArray || !std::isnan(v.data[0])))
            s += " " + v.unit;
        if (!v.note.empty()) {
            undefined_ = true;
            s += "  \u2014 " + v.note;
        }
        return s;
    }

    std::string describeRange(const boilerfn::calc::Range& range) const {
        const auto number = [this](double x) { return boilerfn::calc::formatNumber(x, o_.digits); };
        std::string s = number(range.at(0));
        if (range.count == 2)
            s += ", " + number(range.at(1));
        else if (range.count > 2)
            s += ", " + number(range.at(1)) + " \u2026 " + number(range.at(range.count - 1));
        return s + " (" + std::to_string(range.count) + (range.count == 1 ? " point)" : " points)");
    }

    std::string heading(const std::string& name, const std::string& unit) const {
        return o_.units && !unit.empty() ? name + " [" + unit + "]" : name;
    }

    static std::string alignedRow(const std::vector<std::string>& cells,
                                  const std::vector<std::size_t>& widths) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::size_t w = displayWidth(cells[c]);
            line += std::string(c ? 2 : 0, ' ') +
                    std::string(w < widths[c] ? widths[c] - w : 0, ' ') + cells[c];
        }
        return line + "\n";
    }

    // A record of RFC 4180: fields with a comma, quote or line break quoted, quotes doubled,
    // CRLF at the end.
    static std::string csvRow(const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string& f = cells[c];
            if (c)
                line += ',';
            if (f.find_first_of(",\"\r\n") == std::string::npos) {
                line += f;
                continue;
            }
            line += '"';
            for (char ch : f)
                line += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            line += '"';
        }
        return line + "\r\n";
    }
};

// A worksheet from a stream: every line is evaluated, failures do not stop the rest. A UTF-8
// byte-order mark before the first line is skipped, and CR before LF dropped.
bool runWorksheet(std::istream& in, Printer& printer) {
    Worksheet sheet;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        if (number == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        printer.print(sheet, sheet.evaluate(line), ++number, line);
    }
    return !in.bad();
}

// A name that reads as a path: a FILE the user meant rather than an expression.
bool looksLikePath(const std::string& s) {
    if (s.find_first_of("/\\") != std::string::npos)
        return true;
    const std::size_t dot = s.rfind('.');
    return dot != std::string::npos && dot + 1 < s.size() &&
           s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", dot + 1) ==
               std::string::npos;
}

int runInput(const Options& o, Printer& printer) {
    if (o.table) {
        std::vector<std::string> ranges;
        std::vector<std::string> expressions;
        for (const std::string& a : o.inputs) {
            const std::size_t equals = a.find('=');
            const bool isRange = equals != std::string::npos && equals > 0 &&
                                 a.compare(equals, 2, "==") != 0 &&
                                 a.find_first_of("([", 0) > equals;
            (isRange ? ranges : expressions).push_back(a);
        }
        if (ranges.empty())
            usageError("--table needs a range 'name=first:last:step'");
        if (expressions.empty())
            usageError("--table needs an expression to tabulate");
        Worksheet sheet;
        const LineResult plan = sheet.planTable(ranges, expressions);
        if (plan.kind == LineResult::failure) {
            put(stderr,
                "boilerfn: " + (plan.text.empty() ? "" : plan.text + ": ") +
                    (plan.error.column ? "column " + std::to_string(plan.error.column) + ": "
                                       : "") +
                    plan.error.message + "\n");
            return kLineFailed;
        }
        printer.table(sheet, plan.plan, 0);
        return printer.status();
    }
    const std::string input = o.inputs.empty() ? "-" : o.inputs[0];
    if (input == "-") {
        if (!runWorksheet(std::cin, printer)) {
            std::fputs("boilerfn: standard input: read error\n", stderr);
            return kUsage;
        }
        return printer.status();
    }
    std::error_code error;
    const std::filesystem::path path = pathOf(input);
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) {
        put(stderr, "boilerfn: " + input + ": is a directory, not a worksheet\n");
        return kUsage;
    }
    if (std::filesystem::exists(status)) {
        std::ifstream file(path, std::ios::binary);
        if (!file || !runWorksheet(file, printer)) {
            put(stderr, "boilerfn: " + input + ": cannot be read\n");
            return kUsage;
        }
        return printer.status();
    }
    Worksheet sheet;
    const LineResult r = sheet.evaluate(input);
    if (r.kind == LineResult::failure && r.error.code == 0 && looksLikePath(input)) {
        put(stderr, "boilerfn: " + input + ": no such file (nor an expression: column " +
                        std::to_string(r.error.column) + ": " + r.error.message + ")\n");
        return kUsage;
    }
    if (r.kind == LineResult::empty) {
        put(stderr, "boilerfn: nothing to evaluate in '" + input + "'\n");
        return kLineFailed;
    }
    printer.print(sheet, r, 0, input);
    return printer.status();
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments = utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& a : arguments)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    argv = pointers.data();
#endif
    const Options options = parseOptions(argc, argv);
    if (!loadEdition(options.legacy))
        return kUsage;
    std::FILE* out = stdout;
    if (options.out != nullptr) {
        out = openOutput(options.out, options.csv);
        if (out == nullptr) {
            std::fprintf(stderr, "boilerfn: %s: cannot be written\n", options.out);
            return kUsage;
        }
    }
#ifdef _WIN32
    else if (options.csv) {
        _setmode(_fileno(stdout), _O_BINARY); // CSV ends its records in CRLF itself
    }
#endif
    int status = kOk;
    const auto edition =
        options.legacy ? boilerfn::host::Edition::legacy : boilerfn::host::Edition::current;
    if (options.list && options.registered) {
        listRegistered(out);
    } else if (options.list) {
        const std::string word = options.inputs.empty() ? "" : options.inputs[0];
        if (boilerfn::calc::listFunctions(out, edition, word) == 0) {
            put(stderr, "boilerfn: no function's name or description contains '" + word + "'\n");
            status = kLineFailed;
        }
    } else if (options.help != nullptr) {
        const boilerfn::host::CatalogueRow* row =
            boilerfn::host::findFunction(options.help, edition);
        if (row == nullptr) {
            put(stderr, std::string("boilerfn: no function named '") + options.help + "'" +
                            (options.legacy ? " in the legacy edition" : "") +
                            "; 'boilerfn --list' shows them\n");
            status = kUsage;
        } else {
            put(out, boilerfn::calc::helpText(*row, edition, options.digits, options.units));
        }
    } else {
        Printer printer(options, out);
        status = runInput(options, printer);
    }
    if (std::fflush(out) != 0 || (out != stdout && std::fclose(out) != 0)) {
        std::fprintf(stderr, "boilerfn: the output cannot be written\n");
        return kUsage;
    }
    return status;
}
