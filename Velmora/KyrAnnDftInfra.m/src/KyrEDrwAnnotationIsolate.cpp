#include "KyrEDrwAnnotationIsolate.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnIsolate.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwAnnotationIsolate");

KyrImplementExtension(KyrEDrwAnnotationIsolate, CacheExtension, KyrBaseUnknown, "DrwAnnotation", "DrwLeader");

HRESULT KyrEDrwAnnotationIsolate::Isolate(int) {
    KyrIAnnIsolate_var isolate(GetImpl());
    if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return isolate->Isolate(1);
}
