// The calculator's command line: its options and inputs, and its exit statuses.
#pragma once

#include <string>
#include <vector>

#include "host/edition.hpp"

namespace boilerfn::calc {

inline constexpr int kDefaultDigits = 10;
inline constexpr int kMaxDigits = 17; // enough to print every double exactly

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kLineFailed = 1; // a function returned an error code, or a line is malformed
inline constexpr int kUsage = 2;      // bad options, an unreadable file, the library not loaded
inline constexpr int kUndefinedValue = 3; // --strict: a value is NaN or a function's marker

struct Options {
    host::Edition edition = host::Edition::current; // --edition NAME, --legacy
    bool list = false;
    bool registered = false;
    bool markdown = false; // --list --markdown
    bool table = false;
    bool csv = false;
    char separator = ',';      // of CSV fields
    bool decimalComma = false; // CSV numbers with a decimal comma
    bool bom = false;          // CSV after a UTF-8 byte-order mark
    bool units = true;
    bool strict = false;
    bool echoComments = false;
    int digits = kDefaultDigits;
    const char* help = nullptr; // --help NAME
    const char* out = nullptr;
    std::vector<std::string> inputs;
};

// The options of a command line; prints the usage, the version or a usage error and exits
// where the command line asks for it or is wrong.
Options parseOptions(int argc, char** argv);

// The edition of a name ("current", "legacy", "if97"); a usage error for any other.
host::Edition editionNamed(const std::string& name);

// Reports a usage error on standard error and exits with kUsage.
[[noreturn]] void usageError(const std::string& why);

} // namespace boilerfn::calc
