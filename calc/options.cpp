#include "calc/options.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/edition.hpp"

namespace boilerfn::calc {
namespace {

const char kUsageText[] =
    "usage: boilerfn [OPTIONS] [--] [EXPRESSION | FILE | -]\n"
    "       boilerfn [OPTIONS] [FILE | -] --table RANGE... COLUMN...\n"
    "       boilerfn [OPTIONS]            (on a terminal: an interactive session)\n"
    "       boilerfn [--edition NAME] --list [WORD] | --list --registered | --list --markdown\n"
    "       boilerfn [--edition NAME] --help NAME\n"
    "\n"
    "Evaluates calls of the boilerfn user functions through the substitute host.\n"
    "  EXPRESSION        one line, e.g. 'h_tp(540, 13.5)', printed as its value and unit\n"
    "  FILE              a worksheet: one 'name := expression', 'name := first : last : step'\n"
    "                    (a range) or expression per line, '#' starts a comment; each line\n"
    "                    is printed with its value, consecutive lines over the same ranges\n"
    "                    as one table\n"
    "  -                 a worksheet on standard input (also when no argument is given and\n"
    "                    standard input is no terminal)\n"
    "  --table RANGE...  a table: RANGE is 'name=first:last:step' (several give their\n"
    "                    product), each COLUMN an expression or 'name=expression'; after a\n"
    "                    FILE, over the worksheet's definitions\n"
    "  --csv             write tables and values as CSV (RFC 4180, CRLF record ends)\n"
    "  --sep C           the CSV field separator (one character, or 'tab'; default ',')\n"
    "  --decimal-comma   CSV numbers with a decimal comma (with a separator other than ',')\n"
    "  --bom             a UTF-8 byte-order mark before the CSV\n"
    "  --excel           CSV as a spreadsheet in a European locale opens it: --csv --sep ';'\n"
    "                    --decimal-comma --bom\n"
    "  --out FILE        write the output to FILE instead of standard output (replaced at the\n"
    "                    end; never the worksheet read)\n"
    "  --digits N        significant digits of printed numbers (1 to 17, default 10)\n"
    "  --no-units        print bare numbers, without units\n"
    "  --echo-comments   keep the comments and blank lines of a worksheet in the output\n"
    "  --strict          exit with status 3 when a value is undefined (NaN, or a function's\n"
    "                    marker such as the dryness -999 outside the wet region)\n"
    "  --edition NAME    load the edition NAME instead of the current one: legacy (the\n"
    "                    earlier combustion model) or if97 (water and steam by IAPWS-IF97)\n"
    "  --legacy          the same as --edition legacy\n"
    "  --list [WORD]     the functions by field with their English description; WORD\n"
    "                    keeps those whose name or description contains it\n"
    "  --list --registered  the catalogue exactly as the host receives it\n"
    "  --list --markdown    the function reference as Markdown: a table per field, what\n"
    "                    the functions follow, the C++ routines behind them\n"
    "  --help NAME       parameters, units, ranges, errors and an example of a function\n"
    "  --version         the version of the calculator\n"
    "Expressions: numbers, names, calls, + - * / ^, sqrt exp ln log10 abs min max, pi,\n"
    "arrays [a, b, c] (rows separated by ';') and indices from 0 (v[1], m[1, 2]).\n"
    "Exit status: 0 success, 1 a function returned an error code or a line is malformed,\n"
    "2 bad usage or an unreadable file, 3 (with --strict) an undefined value.\n";

// Writes what was asked for (the usage, the version) and exits: kOk, or kUsage when it
// cannot be written.
[[noreturn]] void answerAndExit(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("boilerfn: the output cannot be written\n", stderr);
        std::exit(kUsage);
    }
    std::exit(kOk);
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

} // namespace

host::Edition editionNamed(const std::string& name) {
    for (int e = 0; e < host::kEditionCount; ++e)
        if (name == host::kEditionTraits[e].name)
            return static_cast<host::Edition>(e);
    usageError("no edition '" + name + "' (current, legacy or if97)");
}

[[noreturn]] void usageError(const std::string& why) {
    std::fprintf(stderr, "boilerfn: %s\nTry 'boilerfn --help' for the usage.\n", why.c_str());
    std::exit(kUsage);
}

Options parseOptions(int argc, char** argv) {
    Options o;
    bool optionsEnded = false;
    bool separatorGiven = false;
    const char* csvOption = nullptr; // an option that shapes CSV, given without it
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
            else
                answerAndExit(kUsageText);
        } else if (a == "--version") {
            answerAndExit(std::string("boilerfn ") + BOILERFN_VERSION + "\n");
        } else if (a == "--legacy") {
            o.edition = host::Edition::legacy;
        } else if (a == "--edition") {
            if (!hasNext)
                usageError("--edition needs a name (current, legacy or if97)");
            o.edition = editionNamed(argv[++i]);
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--registered") {
            o.registered = true;
        } else if (a == "--markdown") {
            o.markdown = true;
        } else if (a == "--table") {
            o.table = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a == "--sep") {
            const std::string sep = hasNext ? argv[++i] : "";
            if (sep == "tab")
                o.separator = '\t';
            else if (sep.size() == 1 && sep != "\"" && sep != "\r" && sep != "\n")
                o.separator = sep[0];
            else
                usageError("--sep takes one character (or 'tab'), not '" + sep + "'");
            separatorGiven = true;
        } else if (a == "--decimal-comma") {
            o.decimalComma = true;
            csvOption = "--decimal-comma";
        } else if (a == "--bom") {
            o.bom = true;
            csvOption = "--bom";
        } else if (a == "--excel") {
            o.csv = o.decimalComma = o.bom = true;
            o.separator = ';';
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
    if (o.markdown && (!o.list || o.registered))
        usageError("--markdown goes with --list (and not with --registered)");
    if (!o.csv && (separatorGiven || csvOption != nullptr))
        usageError(std::string(separatorGiven ? "--sep" : csvOption) + " goes with --csv");
    if (o.decimalComma && o.separator == ',')
        usageError("--decimal-comma needs a separator other than ',' (--sep ';')");
    if (o.list && (o.table || o.help))
        usageError("--list goes alone (with --edition, --registered or a WORD)");
    if (o.list && o.inputs.size() > (o.registered || o.markdown ? 0u : 1u))
        usageError(o.registered ? "--list --registered takes no further argument"
                   : o.markdown ? "--list --markdown takes no further argument"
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

} // namespace boilerfn::calc
