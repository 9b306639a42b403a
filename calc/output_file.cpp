#include "calc/output_file.hpp"

#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace boilerfn::calc {

OutputFile::~OutputFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool OutputFile::open(const std::filesystem::path& path, bool binary) {
    path_ = path;
#ifdef _WIN32
    const unsigned long id = GetCurrentProcessId();
#else
    const long id = static_cast<long>(getpid());
#endif
    temporary_ = path;
    temporary_ += ".boilerfn-" + std::to_string(id) + ".tmp";
#ifdef _WIN32
    stream_ = _wfopen(temporary_.c_str(), binary ? L"wb" : L"w");
#else
    stream_ = std::fopen(temporary_.c_str(), binary ? "wb" : "w");
#endif
    return stream_ != nullptr;
}

bool OutputFile::commit() {
    const bool written = std::fflush(stream_) == 0 && !std::ferror(stream_);
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    bool renamed = false;
    if (written && closed) {
#ifdef _WIN32
        renamed = MoveFileExW(temporary_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
        renamed = std::rename(temporary_.c_str(), path_.c_str()) == 0;
#endif
    }
    if (!renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
    return renamed;
}

bool sameFile(const std::filesystem::path& output, const std::filesystem::path& input) {
    std::error_code error;
    return std::filesystem::equivalent(output, input, error) && !error;
}

bool isStandardInput(const std::filesystem::path& output) {
#ifdef _WIN32
    // The volume and file id of each; a volume of 0 is one the system does not tell (wine's
    // standard input from a file), where the file id must do.
    FILE_ID_INFO in{}, out{};
    if (!GetFileInformationByHandleEx(GetStdHandle(STD_INPUT_HANDLE), FileIdInfo, &in, sizeof in))
        return false;
    const HANDLE file = CreateFileW(output.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandleEx(file, FileIdInfo, &out, sizeof out) != 0;
    CloseHandle(file);
    const bool sameVolume = in.VolumeSerialNumber == out.VolumeSerialNumber ||
                            in.VolumeSerialNumber == 0 || out.VolumeSerialNumber == 0;
    return known && sameVolume && std::memcmp(&in.FileId, &out.FileId, sizeof in.FileId) == 0;
#else
    struct stat in {
    }, out{};
    return fstat(0, &in) == 0 && stat(output.c_str(), &out) == 0 && S_ISREG(in.st_mode) &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
#endif
}

} // namespace boilerfn::calc
