/*
 * Settles a pasted internal parameter link: one that leads outside the document is cleared, and
 * one that stays inside is subscribed. Work is done for mode 0 alone.
 */
#include "KyrEDrwParmIntLinkCCP.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwSubscriber.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecLinkServices.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwParmIntLinkCCP");

KyrImplementExtension(KyrEDrwParmIntLinkCCP, CacheExtension, ObjectCCP_SPEC, "DrwParmIntLink");

HRESULT KyrEDrwParmIntLinkCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                   KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    KyrBaseUnknown* object = GetImpl();
    KyrISpecAttrAccess_var access(object);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmIntLinkLinkToParm();
    // The pasted link points back into its source document: it is no internal link any more.
    if (KyrSpecLinkServices::IsLinkExternal(access, key, 0) == S_OK) {
        access->UnsetAttributeValue(key);
        return S_OK;
    }
    // A link test that fails also lands here, since the branch above takes S_OK alone; a cleared
    // link has returned already and is not subscribed.
    KyrIDrwSubscriber_var subscriber(object);
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    subscriber->Subscribe();
    return S_OK;
}
