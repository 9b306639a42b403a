// The lines of a worksheet from a file or standard input, read as bytes: LF ends a line, a CR
// before it is dropped, a UTF-8 byte-order mark before the first line is skipped. A line is at
// most kMaxLineBytes long; reading stops at a longer one (a worksheet has none: /dev/zero is
// no worksheet).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace boilerfn::calc {

inline constexpr std::size_t kMaxLineBytes = 1 << 20;

class LineReader {
  public:
    explicit LineReader(std::FILE* in) : in_(in) {}

    // The next line, or false at the end, at a read error or at a line beyond kMaxLineBytes.
    bool next(std::string& line);

    std::size_t lines() const { return lines_; } // read so far
    bool readError() const { return error_; }    // the stream could not be read
    bool tooLong() const { return tooLong_; }    // a line beyond kMaxLineBytes

  private:
    std::FILE* in_;
    std::size_t lines_ = 0;
    bool error_ = false;
    bool tooLong_ = false;
};

} // namespace boilerfn::calc
