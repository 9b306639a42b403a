#include <gtest/gtest.h>

#include <cstdio>

#include "subhost/subhost.h"

// The calculator's tests and those of the catalogue's examples evaluate through the substitute
// host with the current edition loaded, as the calculator does.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    const char* library = "boilerfn.dll";
#else
    const char* library = "libboilerfn.so";
#endif
    if (subhostLoad(library) == 0) {
        std::fprintf(stderr, "cannot load %s\n", library);
        return 2;
    }
    return RUN_ALL_TESTS();
}
