/*
 * Stores calls as raw bytes and compares two such files bit for bit. RecordWriter puts a magic
 * line and the header first, then one record per write; RecordReader takes the header in its
 * constructor and hands out one record per next until the file ends. Both must keep the same order
 * and field widths, as nothing in the file labels a field, and numbers have the machine's own byte
 * order. compareRecords walks two readers in step.
 */
#include "tests/bits/record.hpp"

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

namespace boilerfn::bits {
namespace {

constexpr char kMagic[] = "boilerfn-bits 1\n";
// Leaves out the terminating zero, which makes 16 bytes.
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr int kShownDifferences = 5;

std::FILE* open(const std::string& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr)
        throw std::runtime_error("cannot open " + path);
    return file;
}

// The width written is that of T, so get has to be called with a type of the same size.
template <class T> void put(std::FILE* file, const T& value) {
    std::fwrite(&value, sizeof value, 1, file);
}

void putString(std::FILE* file, const std::string& s) {
    put(file, static_cast<std::uint32_t>(s.size()));
    std::fwrite(s.data(), 1, s.size(), file);
}

void putDoubles(std::FILE* file, const std::vector<double>& values) {
    std::fwrite(values.data(), sizeof(double), values.size(), file);
}

// Reads the block as one item, so a short read returns 0 and throws. Size 0 is skipped because
// fread returns 0 for it too, as with an empty string.
void read(std::FILE* file, void* data, std::size_t size) {
    if (size != 0 && std::fread(data, size, 1, file) != 1)
        throw std::runtime_error("truncated bit record");
}

template <class T> T get(std::FILE* file) {
    T value;
    read(file, &value, sizeof value);
    return value;
}

std::string getString(std::FILE* file) {
    std::string s(get<std::uint32_t>(file), '\0');
    read(file, s.data(), s.size());
    return s;
}

std::vector<double> getDoubles(std::FILE* file, std::uint32_t count) {
    std::vector<double> values(count);
    read(file, values.data(), count * sizeof(double));
    return values;
}

// Compares representation, not value: 0.0 and -0.0 differ, while two NaNs with the same bits are
// equal.
bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Equal but for the sign or payload of NaNs.
bool sameButNaNs(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::isnan(a[i]) && std::isnan(b[i])) && !sameBits({a[i]}, {b[i]}))
            return false;
    return true;
}

void printValues(const char* label, const std::vector<double>& values) {
    std::printf("    %s:", label);
    for (double v : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // 17 digits identify a finite double; the hexadecimal form also tells the signs and
        // payloads of NaNs apart.
        std::printf(" %.17g (0x%016" PRIx64 ")", v, bits);
    }
    std::printf("\n");
}

} // namespace

RecordWriter::RecordWriter(const std::string& path, const Header& header)
    : file_(open(path, "wb")) {
    std::fwrite(kMagic, 1, kMagicSize, file_);
    putString(file_, header.edition);
    put(file_, header.seed);
    put(file_, header.count);
    put(file_, static_cast<std::uint32_t>(header.functions.size()));
    for (const std::string& name : header.functions)
        putString(file_, name);
}

// Closing flushes the buffered output, so the file must not be read before the writer is
// destroyed.
RecordWriter::~RecordWriter() {
    std::fclose(file_);
}

void RecordWriter::write(const Call& call) {
    put(file_, call.id);
    put(file_, call.function);
    put(file_, call.status);
    // Both counts precede the values, because next needs them to size its vectors.
    put(file_, static_cast<std::uint32_t>(call.args.size()));
    put(file_, static_cast<std::uint32_t>(call.results.size()));
    putDoubles(file_, call.args);
    putDoubles(file_, call.results);
}

RecordReader::RecordReader(const std::string& path) : file_(open(path, "rb")) {
    char magic[kMagicSize];
    read(file_, magic, kMagicSize);
    if (std::memcmp(magic, kMagic, kMagicSize) != 0)
        throw std::runtime_error(path + " is not a bit record");
    header_.edition = getString(file_);
    header_.seed = get<std::uint64_t>(file_);
    header_.count = get<std::uint64_t>(file_);
    header_.functions.resize(get<std::uint32_t>(file_));
    for (std::string& name : header_.functions)
        name = getString(file_);
}

RecordReader::~RecordReader() {
    std::fclose(file_);
}

bool RecordReader::next(Call& call) {
    // Running out of data here is the normal end and gives false; running out later in a record
    // throws.
    if (std::fread(&call.id, sizeof call.id, 1, file_) != 1)
        return false;
    call.function = get<std::uint32_t>(file_);
    call.status = get<std::int32_t>(file_);
    const auto args = get<std::uint32_t>(file_);
    const auto results = get<std::uint32_t>(file_);
    call.args = getDoubles(file_, args);
    call.results = getDoubles(file_, results);
    // Lets compareRecords index header().functions without a check of its own.
    if (call.function >= header_.functions.size())
        throw std::runtime_error("bit record names an unknown function");
    return true;
}

std::uint64_t compareRecords(const std::string& pathA, const std::string& pathB) {
    RecordReader a(pathA), b(pathB);
    std::printf("A: %s (%s, seed %" PRIu64 ")\nB: %s (%s, seed %" PRIu64 ")\n", pathA.c_str(),
                a.header().edition.c_str(), a.header().seed, pathB.c_str(),
                b.header().edition.c_str(), b.header().seed);
    std::map<std::string, std::uint64_t> calls, differences;
    std::uint64_t compared = 0, differing = 0, onlyNaNs = 0;
    Call ca, cb;
    bool moreA = a.next(ca), moreB = b.next(cb);
    // Both readers advance in the loop header, so a continue also moves on and counts. With 3
    // records in A and 5 in B, the loop compares 3 and leaves B's fourth in cb.
    for (; moreA && moreB; moreA = a.next(ca), moreB = b.next(cb), ++compared) {
        const std::string& name = a.header().functions[ca.function];
        const std::string& nameB = b.header().functions[cb.function];
        ++calls[name];
        // Records are paired by position, so a call that one file lacks shifts the pairs after it.
        const bool sameCall = ca.id == cb.id && name == nameB && sameBits(ca.args, cb.args);
        if (sameCall && ca.status == cb.status && sameBits(ca.results, cb.results))
            continue;
        ++differences[name];
        // sameBits or the call itself has failed by now, so a true value here means that NaNs are
        // the sole difference.
        onlyNaNs += sameCall && ca.status == cb.status && sameButNaNs(ca.results, cb.results);
        // The first five differences are printed in full; later ones are only counted.
        if (++differing > kShownDifferences)
            continue;
        std::printf("call %" PRIu32 ": %s", ca.id, name.c_str());
        if (!sameCall)
            std::printf(" | B: call %" PRIu32 ": %s, other arguments", cb.id, nameB.c_str());
        std::printf("\n");
        printValues("arguments", ca.args);
        if (!sameCall)
            printValues("arguments B", cb.args);
        std::printf("    status A %" PRId32 ", B %" PRId32 "\n", ca.status, cb.status);
        printValues("results A", ca.results);
        printValues("results B", cb.results);
    }
    // Starts with the record already read. For 3 records in A and 5 in B, the loop for B adds 2 to
    // differing and nothing to compared.
    for (; moreA; moreA = a.next(ca))
        ++differing, ++differences["(calls only in A)"];
    for (; moreB; moreB = b.next(cb))
        ++differing, ++differences["(calls only in B)"];
    for (const auto& [name, count] : differences)
        std::printf("%-32s %" PRIu64 " of %" PRIu64 " calls differ\n", name.c_str(), count,
                    calls[name]);
    if (onlyNaNs != 0)
        std::printf("of the differing calls %" PRIu64
                    " differ only in the sign or payload of a NaN\n",
                    onlyNaNs);
    std::printf("%" PRIu64 " calls compared, %" PRIu64 " differ\n", compared, differing);
    // Zero means that calls, statuses and results agree throughout; the editions and seeds are
    // printed but not compared.
    return differing;
}

} // namespace boilerfn::bits
