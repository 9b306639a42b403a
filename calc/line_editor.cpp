#include "calc/line_editor.hpp"

#include <cstdio>
#include <cstdlib>

#ifdef BOILERFN_LIBEDIT
#include <editline/readline.h>
#endif

namespace boilerfn::calc {

#ifdef BOILERFN_LIBEDIT

constexpr int kHistoryLines = 1000;

LineEditor::LineEditor(std::string history) : history_(std::move(history)) {
    rl_readline_name = "boilerfn";
    using_history();
    stifle_history(kHistoryLines);
    if (!history_.empty())
        read_history(history_.c_str());
}

LineEditor::~LineEditor() {
    if (!history_.empty())
        write_history(history_.c_str());
}

bool LineEditor::read(const char* prompt, std::string& line) {
    char* text = readline(prompt);
    if (text == nullptr)
        return false;
    line = text;
    std::free(text);
    if (line.find_first_not_of(" \t") != std::string::npos)
        add_history(line.c_str());
    return true;
}

bool LineEditor::edits() {
    return true;
}

#else

LineEditor::LineEditor(std::string history) : history_(std::move(history)) {}

LineEditor::~LineEditor() = default;

bool LineEditor::read(const char* prompt, std::string& line) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    line.clear();
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return c != EOF || !line.empty();
}

bool LineEditor::edits() {
    return false;
}

#endif

} // namespace boilerfn::calc
