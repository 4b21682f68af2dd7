#include "KyrDftStandardServices.h"

#include <cstring>
#include <map>
#include <string>

#include "KyrHostSession.h"

const char* const KyrDftStdNodeSeparator = ".";
const char* const KyrDftStdNodeThickness = "LineThickness.mm";
const char* const KyrDftStdNodeLinetypes = "LineType.Patterns";
namespace KyrDftStdPersistence {
const char* const KyrDftStdNodeDimension = "Dimension";
const char* const KyrDftStdNodeValue = "NumericalDisplay";
const char* const KyrDftStdNodeTolerance = "Tolerance";
}

namespace {
struct KeywordTable : KyrSessionState {
    std::map<std::string, std::string> paths;
};
}  // namespace

KyrString KyrDftStandardServices::GetFatherNode(const char* path) {
    if (!path) return KyrString();
    std::string text = path;
    size_t last = text.rfind(KyrDftStdNodeSeparator);
    if (last == std::string::npos) return KyrString();
    return KyrString(text.substr(0, last));
}

KyrString KyrDftStandardServices::GetAttributeSingleName(const char* path) {
    if (!path) return KyrString();
    std::string text = path;
    size_t last = text.rfind(KyrDftStdNodeSeparator);
    if (last == std::string::npos) return KyrString(text);
    return KyrString(text.substr(last + std::strlen(KyrDftStdNodeSeparator)));
}

KyrString KyrDftStandardServices::GetParamFromKeyword(const char* singleName) {
    if (!singleName) return KyrString();
    auto& paths = KyrHostSession::State<KeywordTable>().paths;
    auto found = paths.find(singleName);
    return found == paths.end() ? KyrString() : KyrString(found->second);
}

void KyrDftStandardServices::SetParamFromKeyword(const char* singleName, const char* path) {
    if (!singleName) return;
    KyrHostSession::State<KeywordTable>().paths[singleName] = path ? path : "";
}

void KyrDftStandardServices::ClearParamFromKeyword() {
    KyrHostSession::State<KeywordTable>().paths.clear();
}
