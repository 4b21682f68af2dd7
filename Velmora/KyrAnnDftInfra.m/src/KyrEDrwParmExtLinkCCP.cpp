/*
 * Checks a pasted external parameter link and clears it when it no longer leads outside its
 * document. Modes other than 0 leave the link as it is.
 */
#include "KyrEDrwParmExtLinkCCP.h"

#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecLinkServices.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwParmExtLinkCCP");

KyrImplementExtension(KyrEDrwParmExtLinkCCP, CacheExtension, ObjectCCP_SPEC, "DrwParmExtLink");

HRESULT KyrEDrwParmExtLinkCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                   KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Any answer but S_OK clears this key, so a link whose test fails is dropped as well.
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmExtLinkLinkToParm();
    // An external link that no longer leaves the document is no external link any more.
    if (KyrSpecLinkServices::IsLinkExternal(access, key, 0) != S_OK) access->UnsetAttributeValue(key);
    return S_OK;
}
