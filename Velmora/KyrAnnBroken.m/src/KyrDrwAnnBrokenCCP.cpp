/*
 * Gives a break a legacy element of its own once an update in mode 0 has copied it. The helper is
 * shared with the local-reference extension: it asks the break to duplicate its element and, if
 * that fails, reports it and cuts the link instead.
 */
#include "KyrDrwAnnBrokenCCP.h"

#include "KyrExtensionClass.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenCCP");

KyrImplementExtension(KyrDrwAnnBrokenCCP, CacheExtension, ObjectCCP_SPEC, "DrwAnnBroken");

void KyrDrwAnnBrokenOwnLegacyElement(KyrIDrwAnnBroken* broken) {
    if (SUCCEEDED(broken->DuplicateLgcElement())) return;
    KyrReportInternalCheck("", "Duplication de l'element Lgc de l'annbroken a echoue", kyrCheckSource, __LINE__);
    KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(broken));
}

HRESULT KyrDrwAnnBrokenCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                KyrListValKyrBaseUnknown_var*, int mode) {
    // Another mode returns S_OK and leaves the break's link as it is.
    if (mode != 0) return S_OK;
    KyrIDrwAnnBroken_var broken(GetImpl());
    if (broken) KyrDrwAnnBrokenOwnLegacyElement(broken);
    return S_OK;
}
