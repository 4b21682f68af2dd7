/*
 * Looks up the component that owns a feature and compares it with the given one; no owner means
 * false.
 */
#include "KyrDrwParmLinksServices.h"

#include "KyrPrdComponents.h"

HRESULT KyrDrwParmLinksServices::AreInSameComponent(KyrBaseUnknown* feature, KyrBaseUnknown* component, bool& same) {
    if (!feature || !component) return E_INVALIDARG;
    KyrBaseUnknown_var own = KyrPrdComponents::ComponentOf(feature);
    same = own && KyrOmxAreCOMEqual(own, component);
    return S_OK;
}
