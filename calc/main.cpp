// boilerfn: evaluates user-function calls through the substitute host, exactly as the
// calculation host would call them.
//   boilerfn 'pSat(100)'         one expression
//   boilerfn examples/boiler.bfw a worksheet file, one assignment or expression per line
//   boilerfn - < my.bfw          a worksheet on standard input
//   boilerfn --list              the catalogue as registered
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace {

constexpr int kDefaultDigits = 10;
constexpr int kMaxDigits = 17; // enough to print every double exactly

const char kUsage[] =
    "usage: boilerfn [--legacy] [--digits N] [EXPRESSION | FILE | -]\n"
    "       boilerfn [--legacy] --list\n"
    "\n"
    "Evaluates calls of the boilerfn user functions through the substitute host.\n"
    "  EXPRESSION   one line, e.g. 'h_tp(540, 13.5)', printed as its value\n"
    "  FILE         a worksheet: one 'name := expression' or expression per line,\n"
    "               '#' starts a comment; each line is printed with its value\n"
    "  -            a worksheet on standard input (also when no argument is given)\n"
    "  --legacy     load the legacy edition instead of the current one\n"
    "  --digits N   significant digits of printed numbers (1 to 17, default 10)\n"
    "  --list       print the registered catalogue: name, parameters, description\n"
    "Arrays are written [a, b, c] (rows separated by ';'). A function that reports an error\n"
    "prints the library's message for its code, and the exit status is then non-zero.\n";

struct Options {
    bool legacy = false;
    bool list = false;
    int digits = kDefaultDigits;
    const char* input = nullptr;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (std::strcmp(a, "--legacy") == 0) {
            options.legacy = true;
        } else if (std::strcmp(a, "--list") == 0) {
            options.list = true;
        } else if (std::strcmp(a, "--digits") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > kMaxDigits)
                return false;
            options.digits = static_cast<int>(n);
        } else if (options.input == nullptr && (a[0] != '-' || a[1] == '\0')) {
            options.input = a;
        } else {
            return false;
        }
    }
    return true;
}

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
    return true;
}

void listCatalogue() {
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const FunctionRecord* r = subhostFunction(i);
        std::printf("%s(%s)\t%s\n", r->name, r->parameters, r->description);
    }
}

// Evaluates one line; prints its value or its failure. Returns false on a failure.
bool run(boilerfn::calc::Worksheet& sheet, const std::string& line, std::size_t lineNumber,
         bool echo, int digits) {
    using boilerfn::calc::LineResult;
    const LineResult r = sheet.evaluate(line);
    switch (r.kind) {
    case LineResult::empty:
        return true;
    case LineResult::failure:
        if (r.error.code != 0 && lineNumber > 0) // a user function's own message
            std::fprintf(stderr, "line %zu: %s\n", lineNumber, r.error.message.c_str());
        else if (r.error.code != 0)
            std::fprintf(stderr, "%s\n", r.error.message.c_str());
        else if (lineNumber > 0)
            std::fprintf(stderr, "line %zu, column %zu: %s\n", lineNumber, r.error.column,
                         r.error.message.c_str());
        else
            std::fprintf(stderr, "column %zu: %s\n", r.error.column, r.error.message.c_str());
        return false;
    case LineResult::assignment:
        std::printf("%s := %s\n", r.name.c_str(), format(r.result, digits).c_str());
        return true;
    case LineResult::value:
        if (echo)
            std::printf("%s = %s\n", r.text.c_str(), format(r.result, digits).c_str());
        else
            std::printf("%s\n", format(r.result, digits).c_str());
        return true;
    }
    return false;
}

// A worksheet from a stream: every line is evaluated, failures do not stop the rest.
bool runWorksheet(std::istream& in, int digits) {
    boilerfn::calc::Worksheet sheet;
    bool ok = true;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line))
        ok = run(sheet, line, ++number, true, digits) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!loadEdition(options.legacy))
        return 2;
    if (options.list) {
        listCatalogue();
        return 0;
    }
    bool ok = false;
    if (options.input == nullptr || std::strcmp(options.input, "-") == 0) {
        ok = runWorksheet(std::cin, options.digits);
    } else if (std::ifstream file{options.input}; file) {
        ok = runWorksheet(file, options.digits);
    } else if (std::strchr(options.input, '(') || std::strchr(options.input, ':')) {
        boilerfn::calc::Worksheet sheet;
        ok = run(sheet, options.input, 0, false, options.digits);
    } else {
        std::fprintf(stderr, "boilerfn: no such file, and not an expression: %s\n", options.input);
        return 2;
    }
    return ok ? 0 : 1;
}
