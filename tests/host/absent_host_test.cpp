// Without any host library the extension still loads (its attach reports success) and
// registers nothing. This program deliberately links no host.
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: absent_host_test LIBRARY\n");
        return 2;
    }
#ifdef _WIN32
    const bool loaded = LoadLibraryA(argv[1]) != nullptr;
    const bool hostPresent = GetModuleHandleA("mcaduser.dll") != nullptr;
#else
    const bool loaded = dlopen(argv[1], RTLD_NOW) != nullptr;
    const bool hostPresent = dlopen("mcaduser.dll", RTLD_NOW | RTLD_NOLOAD) != nullptr;
#endif
    if (!loaded || hostPresent) {
        std::printf("FAIL: loaded=%d host present=%d\n", loaded, hostPresent);
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
