// Calls user functions through the substitute host exactly as the calculation host would:
// host records for the result and each argument, the registered routine, the status.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/host_types.hpp"

namespace boilerfn::test {

// One argument: a complex scalar, or a matrix given row by row (real parts only).
struct HostArg {
    bool isArray = false;
    ComplexScalar scalar{};
    std::vector<std::vector<double>> rows;

    HostArg(double re, double im = 0.0) : scalar{re, im} {}
    static HostArg complex(double re, double im) { return HostArg(re, im); }
    static HostArg matrix(std::vector<std::vector<double>> rows);
    static HostArg row(std::vector<double> values) { return matrix({std::move(values)}); }
    static HostArg column(const std::vector<double>& values);
};

struct HostOutcome {
    std::int32_t status = -1;
    bool found = false;
    ComplexScalar scalar{};       // scalar result (the sentinel when untouched)
    std::vector<double> row;      // row-vector result, row 0 of every column
    std::uint32_t resultRows = 0; // shape of an array result
    std::uint32_t resultCols = 0;
    bool untouched = false; // the result record is as it was before the call
};

// Sentinel written into a scalar result before the call, to see whether it was touched.
inline constexpr double kSentinel = -12345.678;

HostOutcome callHost(const std::string& function, const std::vector<HostArg>& args);

// Loads the edition named on the command line ("current", "legacy" or "if97"); returns
// false when it cannot be loaded.
bool loadEdition(const std::string& edition);
const std::string& loadedEdition();
bool legacyEditionLoaded();
bool if97EditionLoaded();

} // namespace boilerfn::test
