// Demonstration host: starts a host session, loads the library, runs its registration table and prints what
// it registered.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrLibraryLoader.h"
#include "KyrSysLog.h"

#ifndef VELMORA_LIBRARY_PATH
#define VELMORA_LIBRARY_PATH "libVelmora.so"
#endif

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : VELMORA_LIBRARY_PATH;
    try {
        KyrHostSession session;
        std::string error;
        HRESULT loaded = KyrLibraryLoader::LoadLibraryFile(path, &error);
        if (FAILED(loaded)) {
            std::fprintf(stderr, "velmora-demo: cannot load %s: %s\n", path, error.c_str());
            return 1;
        }
        std::printf("Loaded %s\n", path);
        size_t total = 0;
        std::printf("Registration entries per module:\n");
        for (const KyrLoadedModule& module : KyrLibraryLoader::LoadedModules()) {
            std::printf("  %-32s %zu\n", module.name.c_str(), module.entries);
            total += module.entries;
        }
        std::printf("  %-32s %zu\n", "(total)", total);

        std::map<std::string, std::set<std::string>> byLateType;
        for (const KyrDictionaryEntry& entry : KyrDictionary::ListEntries())
            byLateType[entry.lateType].insert(entry.interfaceName + " <- " + entry.className);
        std::printf("Late types (%zu):\n", byLateType.size());
        for (auto& type : byLateType) {
            std::printf("  %s\n", type.first.c_str());
            for (auto& implementation : type.second) std::printf("    %s\n", implementation.c_str());
        }
        auto interfaces = KyrDictionary::ListInterfaces();
        std::printf("Declared interfaces (%zu):\n", interfaces.size());
        for (auto& declared : interfaces)
            std::printf("  %-40s %s\n", declared.first.c_str(), KyrIIDToString(declared.second).c_str());
        auto creations = KyrDictionary::ListCreationFunctions();
        std::printf("Creation functions by class name (%zu):\n", creations.size());
        for (auto& name : creations) std::printf("  %s\n", name.c_str());
    } catch (const KyrFatalErrorRaised& fatal) {
        std::fprintf(stderr, "velmora-demo: fatal: %s\n", fatal.text.c_str());
        return 2;
    }
    return 0;
}
