/*
 * Separates a break copied as a local reference from its source's legacy element, through the
 * helper used after a copy. S_OK means the helper ran, even if the duplication failed.
 */
#include "KyrDrwAnnBrokenForLocalRef.h"

#include "KyrDrwAnnBrokenCCP.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenForLocalRef");

KyrImplementExtension(KyrDrwAnnBrokenForLocalRef, CacheExtension, KyrBaseUnknown, "DrwAnnBroken");

HRESULT KyrDrwAnnBrokenForLocalRef::AdjustForLocalRef() {
    KyrIDrwAnnBroken_var broken(GetImpl());
    if (!KyrCheckPointer(broken.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrDrwAnnBrokenOwnLegacyElement(broken);
    return S_OK;
}
