#include "KyrEAnnCalloutCCP.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnCalloutModel.h"
#include "KyrIAnnIsolate.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutCCP");

KyrImplementExtension(KyrEAnnCalloutCCP, CacheExtension, ObjectCCP_SPEC, "AnnCallout");

HRESULT KyrEAnnCalloutCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                               KyrListValKyrBaseUnknown_var* objects, int mode) {
    KyrBaseUnknown* object = GetImpl();
    KyrIAnnCalloutModel_var callout(object);
    if (!KyrCheckPointer(callout.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnIsolate_var isolate(object);
    if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var pasted(object);
    if (!KyrCheckPointer(pasted.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var source(associations.WasAssociatedTo(object).get());
    if (!KyrCheckPointer(source.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // A callout that left its source's document no longer calls out what it did.
    KyrBaseUnknown_var pastedContainer = KyrAdopt(pasted->GetFeatContainer());
    KyrBaseUnknown_var sourceContainer = KyrAdopt(source->GetFeatContainer());
    if (!KyrOmxAreCOMEqual(pastedContainer, sourceContainer) && !KyrCheckBool(SUCCEEDED(isolate->Isolate(0)), ""))
        return E_UNEXPECTED;
    return KyrDrwAnnotationCCPAdapter::DoPostProcessUpdate(associations, format, objects, mode);
}
