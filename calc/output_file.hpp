// The file of --out: written to a temporary file beside it and renamed over it at the end, so
// that a run that cannot finish leaves the file as it was; and the check that an output is no
// input of the same run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace boilerfn::calc {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // removes the temporary file of an output not committed

    // Opens the temporary file of `path`; false when it cannot be made.
    bool open(const std::filesystem::path& path, bool binary);
    std::FILE* stream() const { return stream_; }

    // Closes the temporary file and renames it over the path; false when either fails (the
    // temporary file is then removed and the path left as it was).
    bool commit();

  private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::FILE* stream_ = nullptr;
};

// Whether `output` names the file `input` names, or (input empty) the file standard input
// reads: the same file by device and inode (volume and file index on Windows).
bool sameFile(const std::filesystem::path& output, const std::filesystem::path& input);
bool isStandardInput(const std::filesystem::path& output);

} // namespace boilerfn::calc
