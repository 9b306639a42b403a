// The line editor of the interactive session: a prompt, editing of the line and a history
// kept between sessions (with libedit where the build has it; plain lines otherwise).
#pragma once

#include <string>

namespace boilerfn::calc {

class LineEditor {
  public:
    // `history`: the file the history is read from and written to ("" for none).
    explicit LineEditor(std::string history);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line typed after `prompt`, false at the end of input (Ctrl-D).
    bool read(const char* prompt, std::string& line);

    // Whether lines can be edited and recalled (false for plain lines).
    static bool edits();

  private:
    std::string history_;
};

} // namespace boilerfn::calc
