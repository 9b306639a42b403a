// boilerfn: evaluates user-function calls through the substitute host, exactly as the
// calculation host would call them, and prints each value with its unit.
//   boilerfn 'h_tp(540, 13.5)'                     one expression
//   boilerfn examples/boiler.bfw                   a worksheet file, one line per assignment
//   boilerfn - < my.bfw                            a worksheet on standard input
//   boilerfn                                       an interactive session on a terminal
//   boilerfn [FILE] --table 't=300:600:20' 'h_tp(t, 13.5)'  a table (--csv, --excel: CSV)
//   boilerfn --list [WORD] | --help NAME           the functions and their documentation
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "calc/functions.hpp"
#include "calc/help.hpp"
#include "calc/line_reader.hpp"
#include "calc/markdown.hpp"
#include "calc/options.hpp"
#include "calc/output_file.hpp"
#include "calc/printer.hpp"
#include "calc/session.hpp"
#include "calc/worksheet.hpp"
#include "host/catalogue.hpp"
#include "subhost/subhost.h"

namespace {

using namespace boilerfn::calc;
namespace fs = std::filesystem;

// A path from UTF-8 text (the command line is read as UTF-8 on every platform).
fs::path pathOf(const std::string& utf8) {
    return fs::path(reinterpret_cast<const char8_t*>(utf8.c_str()));
}

std::FILE* openInput(const fs::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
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

bool interactiveTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(0) != 0;
#endif
}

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

// Reads a worksheet line by line into `sheet`, each line's result to `line(result, number,
// text)`; failures do not stop the rest. Returns kOk, or kUsage (reported) when the input
// cannot be read or holds a line too long for a worksheet.
template <class Line>
int readWorksheet(std::FILE* in, const std::string& name, Worksheet& sheet, Line&& line) {
    LineReader reader(in);
    std::string text;
    while (reader.next(text))
        line(sheet.evaluate(text), reader.lines(), text);
    if (reader.tooLong()) {
        put(stderr, "boilerfn: " + name + ": line " + std::to_string(reader.lines() + 1) +
                        " is longer than " + std::to_string(kMaxLineBytes) +
                        " bytes: not a worksheet, read no further\n");
        return kUsage;
    }
    if (reader.readError()) {
        put(stderr, "boilerfn: " + name + ": cannot be read\n");
        return kUsage;
    }
    return kOk;
}

// A worksheet named on the command line ("-" for standard input): its stream, or nullptr
// with the reason reported.
std::FILE* openWorksheet(const std::string& input) {
    if (input == "-")
        return stdin;
    std::error_code error;
    if (fs::is_directory(pathOf(input), error)) {
        put(stderr, "boilerfn: " + input + ": is a directory, not a worksheet\n");
        return nullptr;
    }
    std::FILE* in = openInput(pathOf(input));
    if (in == nullptr)
        put(stderr, "boilerfn: " + input + ": cannot be read\n");
    return in;
}

std::string inputName(const std::string& input) {
    return input == "-" ? "standard input" : input;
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

bool isFile(const std::string& input) {
    std::error_code error;
    return fs::exists(pathOf(input), error);
}

// The worksheet --table reads first, if its first argument names one.
std::string tableWorksheet(const Options& o) {
    if (o.inputs.empty())
        return "";
    const std::string& first = o.inputs[0];
    const bool named =
        first == "-" || (tableArgumentKind(first) == TableArgument::expression && isFile(first));
    return named ? first : "";
}

int runTable(const Options& o, Printer& printer) {
    Worksheet sheet;
    const std::string worksheet = tableWorksheet(o);
    int status = kOk;
    if (!worksheet.empty()) {
        // Its definitions, for the table's columns; only its failures are reported.
        std::FILE* in = openWorksheet(worksheet);
        if (in == nullptr)
            return kUsage;
        status = readWorksheet(in, inputName(worksheet), sheet,
                               [&](const LineResult& r, std::size_t line, const std::string&) {
                                   if (r.kind == LineResult::failure)
                                       printer.reportFailure(r, line);
                               });
        if (in != stdin)
            std::fclose(in);
        if (status != kOk)
            return status;
    }
    const std::vector<std::string> arguments(o.inputs.begin() + (worksheet.empty() ? 0 : 1),
                                             o.inputs.end());
    const LineResult plan = sheet.planTable(arguments);
    if (plan.kind == LineResult::failure && plan.usage)
        usageError(plan.error.message);
    if (plan.kind == LineResult::failure) {
        put(stderr,
            "boilerfn: " + (plan.text.empty() ? "" : plan.text + ": ") +
                (plan.error.column ? "column " + std::to_string(plan.error.column) + ": " : "") +
                plan.error.message + "\n");
        return kLineFailed;
    }
    printer.table(plan.plan);
    return printer.status();
}

int runInput(const Options& o, Printer& printer) {
    if (o.table)
        return runTable(o, printer);
    const std::string input = o.inputs.empty() ? "-" : o.inputs[0];
    if (input == "-" || isFile(input)) {
        std::FILE* in = openWorksheet(input);
        if (in == nullptr)
            return kUsage;
        Worksheet sheet;
        const int status =
            readWorksheet(in, inputName(input), sheet,
                          [&](const LineResult& r, std::size_t line, const std::string& text) {
                              printer.print(r, line, text);
                          });
        if (in != stdin)
            std::fclose(in);
        printer.finish();
        return status != kOk ? status : printer.status();
    }
    if (o.csv)
        usageError("--csv writes what --table or a worksheet gives, not one expression");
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
    printer.print(r, 0, input);
    printer.finish();
    return printer.status();
}

// The inputs that are files this run reads: the worksheet, or standard input ("").
std::vector<std::string> filesRead(const Options& o) {
    if (o.list || o.help != nullptr)
        return {};
    const std::string worksheet = o.table            ? tableWorksheet(o)
                                  : o.inputs.empty() ? "-"
                                                     : o.inputs[0];
    if (worksheet == "-")
        return {""};
    if (!worksheet.empty() && isFile(worksheet))
        return {worksheet};
    return {};
}

int run(const Options& options, std::FILE* out) {
    if (options.list && options.registered) {
        listRegistered(out);
        return kOk;
    }
    if (options.list && options.markdown) {
        listMarkdown(out, options.edition);
        return kOk;
    }
    if (options.list) {
        const std::string word = options.inputs.empty() ? "" : options.inputs[0];
        if (listFunctions(out, options.edition, word) > 0)
            return kOk;
        put(stderr, "boilerfn: no function's name or description contains '" + word + "'\n");
        return kUsage;
    }
    if (options.help != nullptr) {
        const boilerfn::host::CatalogueRow* row =
            boilerfn::host::findFunction(options.help, options.edition);
        if (row == nullptr) {
            put(stderr, std::string("boilerfn: no function named '") + options.help + "'" +
                            (options.edition == boilerfn::host::Edition::current
                                 ? ""
                                 : std::string(" in the ") +
                                       boilerfn::host::traits(options.edition).name + " edition") +
                            "; 'boilerfn --list' shows them\n");
            return kUsage;
        }
        put(out, helpText(*row, options.edition, options.digits, options.units));
        return kOk;
    }
    if (!options.table && options.inputs.empty() && options.out == nullptr && interactiveTerminal())
        return runSession(options);
    Printer printer(options, out);
    return runInput(options, printer);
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
    OutputFile file;
    if (options.out != nullptr) {
        const fs::path path = pathOf(options.out);
        for (const std::string& input : filesRead(options))
            if (input.empty() ? isStandardInput(path) : sameFile(path, pathOf(input))) {
                put(stderr, std::string("boilerfn: --out ") + options.out +
                                " is the worksheet this run reads: refused, the worksheet is "
                                "left as it is\n");
                return kUsage;
            }
        if (!file.open(path, options.csv)) {
            std::fprintf(stderr, "boilerfn: %s: cannot be written\n", options.out);
            return kUsage;
        }
        out = file.stream();
    }
#ifdef _WIN32
    else if (options.csv) {
        _setmode(_fileno(stdout), _O_BINARY); // CSV ends its records in CRLF itself
    }
#endif
    if (options.csv && options.bom)
        put(out, "\xEF\xBB\xBF");
    const int status = run(options, out);
    const bool written =
        options.out != nullptr ? file.commit() : std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) {
        std::fprintf(stderr, "boilerfn: the output cannot be written\n");
        return kUsage;
    }
    return status;
}
