/*
 * Turns a function name and plain C++ arguments into one call of a registered user function and
 * copies out what comes back. An edition has to be loaded first, since callHost looks the name up
 * in the substitute host. Each argument becomes a record in the host's layout that outlives the
 * call, and the function's return type decides whether a scalar or an array result is prepared.
 * The edition name is kept in a file-wide string, which the test tables read to choose their
 * cases.
 */
#include "tests/host/host_call.hpp"

#include <string>

#include <cstring>

#include "subhost/subhost.h"

namespace boilerfn::test {
namespace {

std::string loaded = "current";

// Host-side storage of one argument record.
struct ArgRecord {
    ComplexScalar scalar{};
    ComplexArray array{};
    std::vector<std::vector<double>> re; // per column
    std::vector<std::vector<double>> im;
    std::vector<double*> reColumns;
    std::vector<double*> imColumns;

    explicit ArgRecord(const HostArg& arg) {
        if (!arg.isArray) {
            scalar = arg.scalar;
            return;
        }
        const std::size_t rows = arg.rows.size();
        const std::size_t cols = rows ? arg.rows[0].size() : 0;
        // Columns are the outer index here, rows in HostArg: {{1, 2}, {3, 4}} is stored as re[0] =
        // {1, 3} and re[1] = {2, 4}. The first row sets the column count, so the rows must be
        // equally long.
        re.assign(cols, std::vector<double>(rows ? rows : 1));
        im.assign(cols, std::vector<double>(rows ? rows : 1, 0.0));
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t c = 0; c < cols; ++c)
                re[c][r] = arg.rows[r][c];
        for (std::size_t c = 0; c < cols; ++c) {
            reColumns.push_back(re[c].data());
            imColumns.push_back(im[c].data());
        }
        array.rows = static_cast<std::uint32_t>(rows);
        array.cols = static_cast<std::uint32_t>(cols);
        array.reColumns = reColumns.data();
        array.imColumns = imColumns.data();
    }
    const void* pointer(bool isArray) const {
        return isArray ? static_cast<const void*>(&array) : static_cast<const void*>(&scalar);
    }
};

} // namespace

HostArg HostArg::matrix(std::vector<std::vector<double>> rows) {
    HostArg arg(0.0);
    arg.isArray = true;
    arg.rows = std::move(rows);
    return arg;
}

HostArg HostArg::column(const std::vector<double>& values) {
    std::vector<std::vector<double>> rows;
    for (double v : values)
        rows.push_back({v});
    return matrix(std::move(rows));
}

HostOutcome callHost(const std::string& function, const std::vector<HostArg>& args) {
    HostOutcome outcome;
    const FunctionRecord* record = subhostFind(function.c_str());
    if (record == nullptr)
        return outcome;
    outcome.found = true;

    std::vector<ArgRecord> records;
    // The pointers collected below lead into these records, so the vector must not reallocate
    // while it fills.
    records.reserve(args.size());
    std::vector<const void*> pointers;
    for (const HostArg& arg : args) {
        records.emplace_back(arg);
        pointers.push_back(records.back().pointer(arg.isArray));
    }
    // The call gets kMaxArguments entries however few the function takes; the unused ones are
    // null.
    pointers.resize(kMaxArguments, nullptr);

    if (record->returnType == kArrayType) {
        ComplexArray result{};
        outcome.status = subhostCall(record, &result, pointers.data());
        // The array record starts out zeroed, so a null column table after the call means that no
        // array was stored.
        outcome.untouched = result.reColumns == nullptr;
        outcome.resultRows = result.rows;
        outcome.resultCols = result.cols;
        if (result.reColumns != nullptr) {
            for (std::uint32_t c = 0; c < result.cols; ++c)
                outcome.row.push_back(result.reColumns[c][0]);
            // Comes after the copy into outcome.row, which reads the columns released here.
            MathcadArrayFree(&result);
        }
        return outcome;
    }
    ComplexScalar result{kSentinel, kSentinel};
    outcome.status = subhostCall(record, &result, pointers.data());
    outcome.untouched = std::memcmp(&result.re, &kSentinel, sizeof kSentinel) == 0 &&
                        std::memcmp(&result.im, &kSentinel, sizeof kSentinel) == 0;
    outcome.scalar = result;
    return outcome;
}

bool loadEdition(const std::string& edition) {
    loaded = edition;
    // boilerfn for the current edition, boilerfn-NAME for the others.
    const std::string base = edition == "current" ? "boilerfn" : "boilerfn-" + edition;
#ifdef _WIN32
    const std::string file = base + ".dll";
#else
    const std::string file = "lib" + base + ".so";
#endif
    return subhostLoad(file.c_str()) != 0;
}

const std::string& loadedEdition() {
    return loaded;
}

bool legacyEditionLoaded() {
    return loaded == "legacy";
}

bool if97EditionLoaded() {
    return loaded == "if97";
}

} // namespace boilerfn::test
