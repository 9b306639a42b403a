// Host-level tests: loads one edition through the substitute host, then runs the tables.
//   host_tests [--legacy] [gtest options]
#include <gtest/gtest.h>

#include <cstring>

#include "tests/host/host_call.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    bool legacy = false;
    for (int i = 1; i < argc; ++i)
        legacy = legacy || std::strcmp(argv[i], "--legacy") == 0;
    if (!boilerfn::test::loadEdition(legacy)) {
        std::fprintf(stderr, "cannot load the %s edition\n", legacy ? "legacy" : "current");
        return 2;
    }
    return RUN_ALL_TESTS();
}
