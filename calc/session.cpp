/*
 * Runs the interactive session: reads lines until the input ends or a command quits, and answers
 * each at once. A line that starts with ':' goes to command(); other lines go to one Worksheet,
 * kept for the whole session so that later lines see earlier names, and the result goes to one
 * Printer. Failed lines do not change the exit status, which is kOk.
 */
#include "calc/session.hpp"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/help.hpp"
#include "calc/line_editor.hpp"
#include "calc/printer.hpp"
#include "calc/utf8.hpp"
#include "calc/worksheet.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::calc {
namespace {

constexpr char kPrompt[] = "> ";

const char kSessionHelp[] =
    "Type worksheet lines; each is evaluated at once, with the names defined before it:\n"
    "  h := h_tp(540, 13.5)        an assignment\n"
    "  t := 300 : 600 : 100        a range\n"
    "  h_tp(t, 13.5), s_tp(t, 13.5)  an expression; over a range, a table\n"
    "Commands:\n"
    "  :help NAME    parameters, units, ranges, errors and an example of a function\n"
    "  :list [WORD]  the functions, or those whose name or description contains WORD\n"
    "  :help         this text\n"
    "  :quit         the end of the session (Ctrl-D too)\n";

// The file of the session's history: $BOILERFN_HISTORY, else ~/.boilerfn_history.
std::string historyFile() {
    if (const char* file = std::getenv("BOILERFN_HISTORY"))
        return file;
    if (const char* home = std::getenv("HOME"))
        return std::string(home) + "/.boilerfn_history";
    return "";
}

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A command: false for :quit.
bool command(const std::string& line, const Options& options) {
    // The line must come trimmed. The verb ends at the first blank and the rest is one word, inner
    // blanks included: ":list a b" looks for "a b". An unknown verb prints a message and returns
    // true, so the session goes on.
    const std::size_t blank = line.find_first_of(" \t");
    const std::string verb = line.substr(0, blank);
    const std::string word = blank == std::string::npos ? "" : trimmed(line.substr(blank));
    if (verb == ":quit" || verb == ":q" || verb == ":exit")
        return false;
    if (verb == ":help" && word.empty()) {
        std::fputs(kSessionHelp, stdout);
    } else if (verb == ":help") {
        const host::CatalogueRow* row = host::findFunction(word, options.edition);
        if (row == nullptr)
            put(stderr, "no function named '" + word + "'; :list shows them\n");
        else
            put(stdout, helpText(*row, options.edition, options.digits, options.units));
    } else if (verb == ":list") {
        if (listFunctions(stdout, options.edition, word) == 0)
            put(stderr, "no function's name or description contains '" + word + "'\n");
    } else {
        put(stderr, "unknown command '" + verb + "' (:help lists them)\n");
    }
    return true;
}

} // namespace

int runSession(const Options& options) {
    // The terminal's characters, for the line editor; numbers keep the C locale.
    std::setlocale(LC_CTYPE, "");
    put(stdout, std::string("boilerfn ") + BOILERFN_VERSION + ", " +
                    host::traits(options.edition).name +
                    " edition: type a worksheet line, :help for help, Ctrl-D to end\n");
    LineEditor editor(LineEditor::edits() ? historyFile() : "");
    Worksheet sheet;
    Printer printer(options, stdout);
    std::string line;
    while (editor.read(kPrompt, line)) {
        const std::string text = trimmed(line);
        if (!text.empty() && text[0] == ':') {
            if (!command(text, options))
                break;
            continue;
        }
        // Passed untrimmed, so that the columns of a failure count from the line as typed.
        const LineResult r = sheet.evaluate(line);
        if (r.kind == LineResult::failure && r.error.code == 0 && r.error.column > 0) {
            // A caret under the column, below the line as it was typed.
            const std::size_t before = displayWidth(line.substr(0, r.error.column - 1));
            // sizeof counts the final null, hence the - 1. For "2 + )" the fault is at column 5,
            // so 2 blanks for the prompt and 4 for the text before it put the caret under the ')'.
            put(stderr, std::string(sizeof kPrompt - 1 + before, ' ') + "^\n");
        }
        printer.print(r, 0, line);
        // Without this a table would wait in the printer for a line of another kind.
        printer.finish();
        // Brings the result out before the next prompt even when stdout is buffered.
        std::fflush(stdout);
    }
    put(stdout, "\n");
    return kOk;
}

} // namespace boilerfn::calc
