// Host-level tests: loads one edition through the substitute host, then runs the tables.
//   host_tests [--legacy] [--log-cases=FILE] [gtest options]
// --log-cases writes the cases of the tables with the host's outcomes to FILE (see
// setCaseLog), for the Python package's tests.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    bool legacy = false;
    std::FILE* log = nullptr;
    constexpr char kLogOption[] = "--log-cases=";
    for (int i = 1; i < argc; ++i) {
        legacy = legacy || std::strcmp(argv[i], "--legacy") == 0;
        if (std::strncmp(argv[i], kLogOption, sizeof kLogOption - 1) == 0) {
            log = std::fopen(argv[i] + sizeof kLogOption - 1, "w");
            if (log == nullptr) {
                std::fprintf(stderr, "cannot write %s\n", argv[i] + sizeof kLogOption - 1);
                return 2;
            }
            boilerfn::test::setCaseLog(log);
        }
    }
    if (!boilerfn::test::loadEdition(legacy)) {
        std::fprintf(stderr, "cannot load the %s edition\n", legacy ? "legacy" : "current");
        return 2;
    }
    const int status = RUN_ALL_TESTS();
    if (log != nullptr)
        std::fclose(log);
    return status;
}
