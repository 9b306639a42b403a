// Entry routine: the only code that touches the platform. The loader calls it with the
// attach reason; it loads the host library by name and hands the lookup to the binding.
#include "host/binding.hpp"
#include "host/host_types.hpp"

namespace {

constexpr unsigned long kProcessAttach = 1;

} // namespace

#ifdef _WIN32

#include <windows.h>

namespace {

void* lookupEntryPoint(void* hostLibrary, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(hostLibrary), name));
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != kProcessAttach)
        return TRUE;
    HMODULE hostLibrary = LoadLibraryA(kHostLibraryName);
    if (hostLibrary != nullptr)
        boilerfn::host::attach(instance, hostLibrary, lookupEntryPoint);
    return TRUE;
}

#else

#include <dlfcn.h>

namespace {

void* lookupEntryPoint(void* hostLibrary, const char* name) {
    return dlsym(hostLibrary, name);
}

// Runs when the shared object is loaded, as the Windows loader runs DllMain at attach. The
// library's instance handle is its load address.
__attribute__((constructor)) void onLoad() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&lookupEntryPoint), &self) == 0)
        return;
    void* hostLibrary = dlopen(kHostLibraryName, RTLD_NOW);
    if (hostLibrary != nullptr)
        boilerfn::host::attach(self.dli_fbase, hostLibrary, lookupEntryPoint);
}

} // namespace

#endif
