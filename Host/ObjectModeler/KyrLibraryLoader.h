// Loads a component library into the host: opens it, finds its registration entry point and runs its
// registration table once per process.
#pragma once
#include <string>
#include <vector>

#include "KyrRegistration.h"

struct KyrLoadedModule {
    std::string name;
    size_t entries = 0;
};

class KyrLibraryLoader {
public:
    // Opens a shared library by path and runs its table; answers S_OK, S_FALSE when already loaded, E_FAIL.
    static HRESULT LoadLibraryFile(const char* path, std::string* error = nullptr);
    // Runs the table of a library already linked into the process.
    static HRESULT LoadLinked(const char* libraryName, KyrGetRegistrationModulesFn entry);
    static bool IsLoaded(const char* libraryName);
    // What the loaded libraries registered, module by module.
    static std::vector<KyrLoadedModule> LoadedModules();
};
