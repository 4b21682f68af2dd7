#include "KyrAnnAnnotable.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct Scripted {
    KyrBaseUnknown_var element;
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
};
struct ScriptedKinds : KyrSessionState {
    std::map<KyrBaseUnknown*, Scripted> kinds;
};
}  // namespace

HRESULT KyrAnnAnnotable::Get2DType(KyrAnn2DType& kind, int) {
    return Scripted2DType(_element.get(), kind) ? S_OK : E_FAIL;
}

void KyrAnnAnnotable::Script2DType(KyrBaseUnknown* element, KyrAnn2DType kind) {
    if (!element) return;
    Scripted& scripted = KyrHostSession::State<ScriptedKinds>().kinds[element->GetImpl()];
    scripted.element = element;
    scripted.geometry2D.SetGeometryType(kind);
}

bool KyrAnnAnnotable::Scripted2DType(KyrBaseUnknown* element, KyrAnn2DType& kind) {
    if (!element) return false;
    auto& kinds = KyrHostSession::State<ScriptedKinds>().kinds;
    auto found = kinds.find(element->GetImpl());
    if (found == kinds.end()) return false;
    kind = found->second.geometry2D.GetGeometryType();
    return true;
}

void KyrAnnAnnotable::ScriptGeometry(KyrBaseUnknown* element, const KyrAnn2DGeometry& geometry2D,
                                     const KyrAnn3DGeometry& geometry3D) {
    if (!element) return;
    KyrHostSession::State<ScriptedKinds>().kinds[element->GetImpl()] = {KyrBaseUnknown_var(element), geometry2D,
                                                                        geometry3D};
}

bool KyrAnnAnnotable::ScriptedGeometry(KyrBaseUnknown* element, KyrAnn2DGeometry& geometry2D,
                                       KyrAnn3DGeometry& geometry3D) {
    if (!element) return false;
    auto& kinds = KyrHostSession::State<ScriptedKinds>().kinds;
    auto found = kinds.find(element->GetImpl());
    if (found == kinds.end()) return false;
    geometry2D = found->second.geometry2D;
    geometry3D = found->second.geometry3D;
    geometry3D.element = element;
    return true;
}
