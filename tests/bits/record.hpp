// The bit record of a run: a header (edition, seed, count, function names), then one record
// per call with its id, function, status and the raw bits of its arguments and results.
// Arrays enter as rows, cols and their values; an array result also says whether its
// imaginary parts were allocated. Native byte order (the record is compared on the machine
// that made it).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace boilerfn::bits {

struct Call {
    std::uint32_t id = 0;
    std::uint32_t function = 0; // index into the header's names
    std::int32_t status = 0;
    std::vector<double> args;
    std::vector<double> results;
};

struct Header {
    std::string edition;
    std::uint64_t seed = 0;
    std::uint64_t count = 0;
    std::vector<std::string> functions;
};

class RecordWriter {
  public:
    RecordWriter(const std::string& path, const Header& header); // throws on failure
    ~RecordWriter();
    void write(const Call& call);

  private:
    std::FILE* file_;
};

class RecordReader {
  public:
    explicit RecordReader(const std::string& path); // throws on failure
    ~RecordReader();
    const Header& header() const { return header_; }
    bool next(Call& call); // false at the end

  private:
    std::FILE* file_;
    Header header_;
};

// Compares two records call by call: the differences per function and the first few
// differing calls on stdout; returns the number of differing calls.
std::uint64_t compareRecords(const std::string& a, const std::string& b);

} // namespace boilerfn::bits
