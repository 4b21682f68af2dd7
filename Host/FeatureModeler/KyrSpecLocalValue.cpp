/*
 * Passes questions about local attributes to the host object behind the interface.
 */
#include "KyrSpecLocalValue.h"

#include "KyrSpecObject.h"

namespace {
KyrSpecObject* StandIn(KyrISpecObject* feature) {
    return feature ? dynamic_cast<KyrSpecObject*>(feature->GetImpl()) : nullptr;
}
}  // namespace

HRESULT KyrSpecIsLocalValue(KyrISpecObject* feature, KyrISpecAttrKey* key) {
    if (!feature || !key) return E_INVALIDARG;
    // For a feature of another implementation there is no host object: the question answers
    // S_FALSE, while the removal below answers E_FAIL.
    KyrSpecObject* object = StandIn(feature);
    return object && object->IsLocalAttribute(key->GetName()) ? S_OK : S_FALSE;
}

HRESULT KyrSpecRemoveLocalAttribute(KyrISpecObject* feature, const char* name) {
    if (!feature || !name) return E_INVALIDARG;
    KyrSpecObject* object = StandIn(feature);
    return object ? object->RemoveLocalAttribute(name) : E_FAIL;
}
