/*
 * Builds message texts from two layers: the texts set in the session, and below them a constant
 * table of installed ones. A lookup tries the session map first and the table next, and
 * BuildMessage falls back to the caller's default. Parameters are then put into the text that was
 * found. Only the session layer can change, so the table needs no setup.
 */
#include "KyrMsgCatalog.h"

#include <map>
#include <string>
#include <utility>

#include "KyrHostSession.h"

namespace {
struct CatalogState : KyrSessionState {
    std::map<std::pair<std::string, std::string>, std::string> texts;
};
CatalogState& Catalogs() {
    return KyrHostSession::State<CatalogState>();
}

// The texts of the catalogue files installed with the host; a session's own text of the same key replaces one.
struct InstalledText {
    const char* catalog;
    const char* key;
    const char* text;
};
const InstalledText kInstalled[] = {
    {"KyrAnnDimensionError", "Error_DimSysType",
     "The dimension cannot be added to the system: its type differs from the type of the system's dimensions."},
    {"KyrAnnDimensionError", "Error_DimSysInternal",
     "The dimension cannot be added to the system: the system's reference cannot be computed."},
    {"KyrAnnDimensionError", "Error_DimSysAngle",
     "The line cannot be added to the angular system: it does not pass through the centre of the system's arcs."},
};
// Linear search of the table; null tells the callers that the key is not installed.
const char* Installed(const KyrString& catalog, const KyrString& key) {
    for (const InstalledText& text : kInstalled)
        if (catalog.str() == text.catalog && key.str() == text.key) return text.text;
    return nullptr;
}
}  // namespace

KyrUnicodeString KyrMsgCatalog::BuildMessage(const KyrString& catalog, const KyrString& key,
                                             const KyrUnicodeString* parameters, int parameterCount,
                                             const KyrUnicodeString& defaultText) {
    auto& texts = Catalogs().texts;
    auto found = texts.find({catalog.str(), key.str()});
    const char* installed = found == texts.end() ? Installed(catalog, key) : nullptr;
    // The default text goes back as it is: marks such as "/P1" in it are not replaced.
    if (found == texts.end() && !installed) return defaultText;
    std::string text = installed ? installed : found->second;
    if (parameters) {
        // Only one-digit marks exist, so parameters past the ninth are ignored; a count of zero or
        // less replaces nothing.
        for (int i = std::min(parameterCount, 9); i >= 1; --i) {
            std::string mark = "/P" + std::to_string(i);
            const std::string& with = parameters[i - 1].str();
            // The search resumes after the inserted text. A parameter that contains its own mark,
            // such as "/P1" given for "/P1", would otherwise be replaced without end.
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
                text.replace(at, mark.size(), with);
        }
    }
    return KyrUnicodeString(text);
}

bool KyrMsgCatalog::HasMessage(const KyrString& catalog, const KyrString& key) {
    return Catalogs().texts.count({catalog.str(), key.str()}) != 0 || Installed(catalog, key);
}

// A null text erases the session's entry only, so an installed text of the same key shows again
// and HasMessage still answers true for it.
void KyrMsgCatalog::SetMessage(const KyrString& catalog, const KyrString& key, const char* text) {
    if (text)
        Catalogs().texts[{catalog.str(), key.str()}] = text;
    else
        Catalogs().texts.erase({catalog.str(), key.str()});
}
