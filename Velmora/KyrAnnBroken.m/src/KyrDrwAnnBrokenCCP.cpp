#include "KyrDrwAnnBrokenCCP.h"

#include "KyrExtensionClass.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenCCP");

KyrImplementExtension(KyrDrwAnnBrokenCCP, CacheExtension, ObjectCCP_SPEC, "DrwAnnBroken");

namespace {
// The break's own copy of its legacy element; on failure it lets go of the one it shares.
void OwnLegacyElement(KyrIDrwAnnBroken* broken) {
    if (SUCCEEDED(broken->DuplicateLgcElement())) return;
    KyrReportInternalCheck("", "Duplication de l'element Lgc de l'annbroken a echoue", kyrCheckSource, __LINE__);
    KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(broken));
}
}  // namespace

HRESULT KyrDrwAnnBrokenCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    KyrIDrwAnnBroken_var broken(GetImpl());
    if (broken) OwnLegacyElement(broken);
    return S_OK;
}

KyrImplementExtension(KyrDrwAnnBrokenForLocalRef, CacheExtension, KyrBaseUnknown, "DrwAnnBroken");

HRESULT KyrDrwAnnBrokenForLocalRef::AdjustForLocalRef() {
    KyrIDrwAnnBroken_var broken(GetImpl());
    if (!KyrCheckPointer(broken.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    OwnLegacyElement(broken);
    return S_OK;
}
