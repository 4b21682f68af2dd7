#include "KyrPrdComponents.h"

#include <vector>

#include "KyrHostSession.h"
#include "KyrILinkableObject.h"

namespace {
struct Placements : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown_var, KyrBaseUnknown_var>> documents;  // (document, component)
};
}  // namespace

void KyrPrdComponents::Place(KyrBaseUnknown* document, KyrBaseUnknown* component) {
    if (!document) return;
    auto& placed = KyrHostSession::State<Placements>().documents;
    for (auto it = placed.begin(); it != placed.end(); ++it)
        if (KyrOmxAreCOMEqual(it->first, document)) {
            placed.erase(it);
            break;
        }
    if (component) placed.emplace_back(KyrBaseUnknown_var(document), KyrBaseUnknown_var(component));
}

KyrBaseUnknown_var KyrPrdComponents::ComponentOf(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    KyrILinkableObject_var linkable(object);
    KyrBaseUnknown_var document = linkable ? KyrAdopt(linkable->GetDocument()) : KyrBaseUnknown_var(object);
    if (!document) return nullptr;
    for (const auto& entry : KyrHostSession::State<Placements>().documents)
        if (KyrOmxAreCOMEqual(entry.first, document)) return entry.second;
    return document;
}
