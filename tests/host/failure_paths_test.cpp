// The binding's failure paths, each in its own process (a library attaches once):
//   failure_paths_test refused-table [--legacy | --if97]   the host refuses the error table
//   failure_paths_test incomplete [--legacy | --if97]      the host lacks an entry point
// In both the extension (of the current edition, or the one named) still loads and
// registers nothing.
#include <cstdio>
#include <cstring>

#include "subhost/subhost.h"

int main(int argc, char** argv) {
    const bool refused = argc > 1 && std::strcmp(argv[1], "refused-table") == 0;
    const bool legacy = argc > 2 && std::strcmp(argv[2], "--legacy") == 0;
    const bool if97 = argc > 2 && std::strcmp(argv[2], "--if97") == 0;
#ifdef _WIN32
    const char* library = legacy ? "boilerfn-legacy.dll"
                          : if97 ? "boilerfn-if97.dll"
                                 : "boilerfn.dll";
#else
    const char* library = legacy ? "libboilerfn-legacy.so"
                          : if97 ? "libboilerfn-if97.so"
                                 : "libboilerfn.so";
#endif
    // The incomplete host lives one folder below the extensions.
    char path[256];
    std::snprintf(path, sizeof path, "%s%s", refused ? "" : "../", library);
    if (refused)
        subhostRefuseErrorTable(1);
    if (subhostLoad(path) == 0) {
        std::printf("FAIL: %s did not load\n", path);
        return 1;
    }
    if (subhostFunctionCount() != 0 || (!refused && subhostErrorCount() != 0)) {
        std::printf("FAIL: %d functions registered\n", subhostFunctionCount());
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
