// boilerfn: evaluates user-function calls through the substitute host, exactly as the
// calculation host would call them, and prints each value with its unit.
//   boilerfn 'h_tp(540, 13.5)'                     one expression
//   boilerfn examples/boiler.bfw                   a worksheet file, one line per assignment
//   boilerfn - < my.bfw                            a worksheet on standard input
//   boilerfn --table 't=300:600:20' 'h_tp(t, 13.5)'  a table over ranges (--csv: as CSV)
//   boilerfn --list [WORD] | --help NAME           the functions and their documentation
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "calc/functions.hpp"
#include "calc/help.hpp"
#include "calc/markdown.hpp"
#include "calc/options.hpp"
#include "calc/printer.hpp"
#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace {

using namespace boilerfn::calc;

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

// The host library of an edition: boilerfn for the current one, boilerfn-NAME for the others.
bool loadEdition(boilerfn::host::Edition edition) {
    const std::string name = boilerfn::host::traits(edition).name;
    const std::string base =
        edition == boilerfn::host::Edition::current ? "boilerfn" : "boilerfn-" + name;
#ifdef _WIN32
    const std::string file = base + ".dll";
#else
    const std::string file = "lib" + base + ".so";
#endif
    if (subhostLoad(file.c_str()) == 0 || subhostFunctionCount() == 0) {
        std::fprintf(stderr, "boilerfn: cannot load %s beside the substitute host\n", file.c_str());
        return false;
    }
    boilerfn::calc::useEdition(edition);
    return true;
}

// The catalogue exactly as the host received it: name(parameters), a tab, the description.
void listRegistered(std::FILE* out) {
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const FunctionRecord* r = subhostFunction(i);
        std::fprintf(out, "%s(%s)\t%s\n", r->name, r->parameters, r->description);
    }
}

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
    if (!loadEdition(options.edition))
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
    const auto edition = options.edition;
    if (options.list && options.registered) {
        listRegistered(out);
    } else if (options.list && options.markdown) {
        boilerfn::calc::listMarkdown(out, edition);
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
                            (edition == boilerfn::host::Edition::current
                                 ? ""
                                 : std::string(" in the ") + boilerfn::host::traits(edition).name +
                                       " edition") +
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
