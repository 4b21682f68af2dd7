#include "KyrAnnAnnotable.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct ScriptedKinds : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<KyrBaseUnknown_var, KyrAnn2DType>> kinds;
};
}  // namespace

HRESULT KyrAnnAnnotable::Get2DType(KyrAnn2DType& kind, int) {
    return Scripted2DType(_element.get(), kind) ? S_OK : E_FAIL;
}

void KyrAnnAnnotable::Script2DType(KyrBaseUnknown* element, KyrAnn2DType kind) {
    if (!element) return;
    KyrHostSession::State<ScriptedKinds>().kinds[element->GetImpl()] = {KyrBaseUnknown_var(element), kind};
}

bool KyrAnnAnnotable::Scripted2DType(KyrBaseUnknown* element, KyrAnn2DType& kind) {
    if (!element) return false;
    auto& kinds = KyrHostSession::State<ScriptedKinds>().kinds;
    auto found = kinds.find(element->GetImpl());
    if (found == kinds.end()) return false;
    kind = found->second.second;
    return true;
}
