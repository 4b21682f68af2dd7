/*
 * Gives a detail's placement by forwarding the caller's array to the KyrI2DDitto interface of the
 * same object, and returns E_UNEXPECTED when the object does not have it.
 */
#include "KyrEDrwDetailAnnDitto.h"

#include "KyrExtensionClass.h"
#include "KyrI2DDitto.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwDetailAnnDitto");

KyrImplementExtension(KyrEDrwDetailAnnDitto, CacheExtension, KyrBaseUnknown, "DrwDetail");

HRESULT KyrEDrwDetailAnnDitto::GetPlacement(double* placement) {
    KyrI2DDitto_var ditto(GetImpl());
    if (!KyrCheckPointer(ditto, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return ditto->GetPlacement(placement);
}
