#include "KyrLibraryLoader.h"

#include <dlfcn.h>

#include <mutex>
#include <set>

#include "KyrPreConditionBindings.h"

namespace {
struct LoaderData {
    std::mutex lock;
    std::set<std::string> libraries;
    std::vector<KyrLoadedModule> modules;
};
LoaderData& Data() {
    static LoaderData* data = new LoaderData;
    return *data;
}

HRESULT Run(const std::string& libraryName, KyrGetRegistrationModulesFn entry) {
    LoaderData& data = Data();
    std::lock_guard<std::mutex> guard(data.lock);
    if (data.libraries.count(libraryName)) return S_FALSE;
    size_t count = 0;
    const KyrRegModule* modules = entry(&count);
    for (size_t m = 0; m < count; ++m) {
        KyrLoadedModule loaded;
        loaded.name = modules[m].name ? modules[m].name : "";
        loaded.entries = KyrRunRegistration(&modules[m], 1);
        data.modules.push_back(loaded);
    }
    data.libraries.insert(libraryName);
    KyrBindNamedPreConditions();
    return S_OK;
}
}  // namespace

HRESULT KyrLibraryLoader::LoadLibraryFile(const char* path, std::string* error) {
    if (!path || !*path) return E_INVALIDARG;
    std::string name = path;
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (IsLoaded(name.c_str())) return S_FALSE;
    void* handle = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        if (error) *error = dlerror();
        return E_FAIL;
    }
    auto entry = reinterpret_cast<KyrGetRegistrationModulesFn>(dlsym(handle, "KyrGetRegistrationModules"));
    if (!entry) {
        if (error) *error = "no registration entry point in " + name;
        return E_FAIL;
    }
    return Run(name, entry);
}

HRESULT KyrLibraryLoader::LoadLinked(const char* libraryName, KyrGetRegistrationModulesFn entry) {
    if (!libraryName || !entry) return E_INVALIDARG;
    return Run(libraryName, entry);
}

bool KyrLibraryLoader::IsLoaded(const char* libraryName) {
    LoaderData& data = Data();
    std::lock_guard<std::mutex> guard(data.lock);
    return libraryName && data.libraries.count(libraryName);
}

std::vector<KyrLoadedModule> KyrLibraryLoader::LoadedModules() {
    LoaderData& data = Data();
    std::lock_guard<std::mutex> guard(data.lock);
    return data.modules;
}
