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
}  // namespace

KyrUnicodeString KyrMsgCatalog::BuildMessage(const KyrString& catalog, const KyrString& key,
                                             const KyrUnicodeString* parameters, int parameterCount,
                                             const KyrUnicodeString& defaultText) {
    auto& texts = Catalogs().texts;
    auto found = texts.find({catalog.str(), key.str()});
    if (found == texts.end()) return defaultText;
    std::string text = found->second;
    if (parameters) {
        for (int i = std::min(parameterCount, 9); i >= 1; --i) {
            std::string mark = "/P" + std::to_string(i);
            const std::string& with = parameters[i - 1].str();
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
                text.replace(at, mark.size(), with);
        }
    }
    return KyrUnicodeString(text);
}

bool KyrMsgCatalog::HasMessage(const KyrString& catalog, const KyrString& key) {
    return Catalogs().texts.count({catalog.str(), key.str()}) != 0;
}

void KyrMsgCatalog::SetMessage(const KyrString& catalog, const KyrString& key, const char* text) {
    if (text)
        Catalogs().texts[{catalog.str(), key.str()}] = text;
    else
        Catalogs().texts.erase({catalog.str(), key.str()});
}
