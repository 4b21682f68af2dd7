/*
 * Compares the document of a link's target with the feature's own, after checking that the
 * attribute holds links.
 */
#include "KyrSpecLinkServices.h"

#include "KyrILinkableObject.h"
#include "KyrSpecKinds.h"

HRESULT KyrSpecLinkServices::IsLinkExternal(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int index) {
    if (!access || !key) return E_INVALIDARG;
    if (!access->IsDefined(key)) return E_FAIL;
    int kind = access->GetType(key);
    // A list is judged by the kind of its elements, so a list of links passes and a list of
    // strings gives E_FAIL.
    if (kind == KyrSpecKindList) kind = access->GetListType(key);
    if (kind != KyrSpecKindLink) return E_FAIL;
    KyrBaseUnknown_var target = KyrAdopt(access->GetLink(key, index));
    if (!target) return S_FALSE;
    KyrILinkableObject_var feature(access), linked(target.get());
    KyrBaseUnknown_var own = feature ? KyrAdopt(feature->GetDocument()) : nullptr;
    KyrBaseUnknown_var other = linked ? KyrAdopt(linked->GetDocument()) : nullptr;
    if (!own || !other) return E_FAIL;
    return KyrOmxAreCOMEqual(own, other) ? S_FALSE : S_OK;
}
