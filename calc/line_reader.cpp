#include "calc/line_reader.hpp"

namespace boilerfn::calc {

bool LineReader::next(std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::getc(in_)) != EOF && c != '\n') {
        if (line.size() == kMaxLineBytes) {
            tooLong_ = true;
            return false;
        }
        line += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(in_)) {
        error_ = true;
        return false;
    }
    if (c == EOF && line.empty())
        return false;
    if (lines_ == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    ++lines_;
    return true;
}

} // namespace boilerfn::calc
