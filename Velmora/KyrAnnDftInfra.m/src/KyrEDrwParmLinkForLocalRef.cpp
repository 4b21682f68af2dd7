#include "KyrEDrwParmLinkForLocalRef.h"

#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecLinkServices.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwParmLinkForLocalRef");

HRESULT KyrEDrwParmLinkForLocalRef::AdjustForLocalRef() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Both kinds keep their parameter under the external-link key.
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmExtLinkLinkToParm();
    HRESULT external = KyrSpecLinkServices::IsLinkExternal(access, key, 0);
    KyrCheckBool(external >= 0, "KyrSpecLinkServices::IsLinkExternal return an unexpected value");
    // A link that cannot be tested is out of place for both kinds.
    bool outOfPlace = ExpectsExternalLink() ? external != S_OK : external != S_FALSE;
    if (outOfPlace && access->IsValuated(key)) access->UnsetAttributeValue(key);
    return S_OK;
}
