/*
 * Tells which attribute of an external or self parameter link leads to its parameter, handing back
 * the attribute access and an array of one key.
 */
#include "KyrEDrwParmExtLinkForOpen.h"

#include "KyrExtensionClass.h"
#include <new>

#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwParmExtLinkForOpen");

KyrImplementExtension(KyrEDrwParmExtLinkForOpen, CacheExtension, KyrBaseUnknown, "DrwParmExtLink", "DrwParmSelfLink");

HRESULT KyrEDrwParmExtLinkForOpen::GetExternalLinks(KyrISpecAttrAccess*& attributes, KyrISpecAttrKey**& keys,
                                                    int& count, unsigned char& flag) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Self links keep their parameter under the same key.
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmExtLinkLinkToParm();
    if (!KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    auto* made = new (std::nothrow) KyrISpecAttrKey*[1];
    if (!KyrCheckPointer(made, "")) return E_UNEXPECTED;
    // The key in the array carries its own reference, which passes to the caller with the array.
    key->AddRef();
    made[0] = key;
    // The outputs are written after the last check, so a refusal leaves them untouched. Detach
    // passes the access reference to the caller.
    keys = made;
    count = 1;
    attributes = access.Detach();
    flag = 0;
    return S_OK;
}
