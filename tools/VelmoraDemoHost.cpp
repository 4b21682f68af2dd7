// Demonstration host: starts a host session, loads the library, runs its registration table and prints what
// it registered. With "--svg FILE" it instead makes a drawing with a distance dimension, draws the dimension
// through its 2D visualisation and writes the picture of its primitives to FILE as SVG; with "--sheet FILE" it
// draws the dimensioned sheet (a plate with its dimensions, each created from picks); "--help" prints the
// options.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "DimensionedSheet.h"
#include "DrawnDimension.h"
#include "Kyr2DRep.h"
#include "KyrDictionary.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrHostSession.h"
#include "KyrLibraryLoader.h"
#include "KyrSysLog.h"
#include "SvgPicture.h"

#ifndef VELMORA_LIBRARY_PATH
#define VELMORA_LIBRARY_PATH "libVelmora.so"
#endif

namespace {
// Draws the demonstration's distance dimension and writes its picture; answers the exit status.
int WritePicture(const char* file) {
    TestDrawing drawing("Demo");
    TestDimension dimension = DrawnDimension::MakeDistance(drawing);
    if (!dimension.feature) {
        std::fprintf(stderr, "velmora-demo: the distance dimension cannot be made\n");
        return 1;
    }
    KyrRep* rep = DrawnDimension::Draw(dimension.feature.get());
    auto* drawn = dynamic_cast<Kyr2DCustomRep*>(rep);
    if (!drawn) std::fprintf(stderr, "velmora-demo: the dimension draws nothing; the picture is empty\n");
    std::ofstream out(file);
    if (out) SvgPicture::Write(drawn, out);
    const int primitives = drawn ? drawn->GetGPCount() : 0;
    if (rep) rep->Destroy();
    if (!out) {
        std::fprintf(stderr, "velmora-demo: cannot write %s\n", file);
        return 1;
    }
    std::printf("Wrote %s: %d primitives\n", file, primitives);
    return 0;
}

// Makes the dimensioned sheet, writes its picture and tells each dimension made or refused (with the refusal's
// reports); answers the exit status: 1 when the file cannot be written or a dimension was refused.
int WriteSheet(const char* file) {
    TestDrawing drawing("Sheet");
    // The host's dimension observes its references and takes part in drafting updates.
    KyrDrwDimensionObserverStandIn::Attach();
    KyrDrwDimensionObserverStandIn::AttachUpdateListener();
    DimensionedSheet::Sheet sheet(drawing);
    const int refused = sheet.MakePlate();
    for (const DimensionedSheet::Dimension& dimension : sheet.dimensions()) {
        if (dimension.made) {
            std::printf("  %s: made\n", dimension.what.c_str());
            continue;
        }
        std::printf("  %s: refused\n", dimension.what.c_str());
        for (const KyrCheckRecord& report : dimension.reports)
            std::printf("    %s %s (%s)\n", report.kind.c_str(), report.detail.c_str(), report.source.c_str());
    }
    std::ofstream out(file);
    const int primitives = out ? sheet.Write(out) : 0;
    out.close();
    if (!out) {
        std::fprintf(stderr, "velmora-demo: cannot write %s\n", file);
        return 1;
    }
    std::printf("Wrote %s: %d primitives, %zu dimensions, %d refused\n", file, primitives,
                sheet.dimensions().size(), refused);
    return refused ? 1 : 0;
}
}  // namespace

namespace {
const char kUsage[] =
    "usage: velmora-demo [--help] [--svg FILE | --sheet FILE] [library]\n"
    "  library       the library to load (default: " VELMORA_LIBRARY_PATH ")\n"
    "                without --svg or --sheet, prints what its registration table registered\n"
    "  --svg FILE    draws a distance dimension from (0, 0) to (100, 0) and writes its picture to FILE as SVG\n"
    "  --sheet FILE  draws a plate 120 by 80 with its dimensions, each created from picks on its outline, and\n"
    "                writes the sheet to FILE as SVG; tells each dimension made or refused\n"
    "  --help        prints these options\n";
}  // namespace

int main(int argc, char** argv) {
    const char* picture = nullptr;
    bool sheet = false;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 1 && (std::strcmp(argv[1], "--svg") == 0 || std::strcmp(argv[1], "--sheet") == 0)) {
        sheet = std::strcmp(argv[1], "--sheet") == 0;
        if (argc < 3) {
            std::fputs(kUsage, stderr);
            return 1;
        }
        picture = argv[2];
        argc -= 2;
        argv += 2;
    }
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
        if (picture) return sheet ? WriteSheet(picture) : WritePicture(picture);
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
