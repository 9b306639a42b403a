// Host-level tests: loads one edition through the substitute host, then runs the tables.
//   host_tests [--legacy | --edition NAME] [--log-cases=FILE] [gtest options]
// NAME is current (the default), legacy or if97.
// --log-cases writes the cases of the tables with the host's outcomes to FILE (see
// setCaseLog), for the Python package's tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string edition = "current";
    std::FILE* log = nullptr;
    constexpr char kLogOption[] = "--log-cases=";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--legacy") == 0)
            edition = "legacy";
        if (std::strcmp(argv[i], "--edition") == 0 && i + 1 < argc)
            edition = argv[++i];
        if (std::strncmp(argv[i], kLogOption, sizeof kLogOption - 1) == 0) {
            log = std::fopen(argv[i] + sizeof kLogOption - 1, "w");
            if (log == nullptr) {
                std::fprintf(stderr, "cannot write %s\n", argv[i] + sizeof kLogOption - 1);
                return 2;
            }
            boilerfn::test::setCaseLog(log);
        }
    }
    if (!boilerfn::test::loadEdition(edition)) {
        std::fprintf(stderr, "cannot load the %s edition\n", edition.c_str());
        return 2;
    }
    const int status = RUN_ALL_TESTS();
    if (log != nullptr)
        std::fclose(log);
    return status;
}
