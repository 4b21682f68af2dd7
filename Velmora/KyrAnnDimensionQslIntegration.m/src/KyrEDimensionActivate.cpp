/*
 * Presents an AnnDimension as not deactivated: GetActivity writes 0 when given a pointer, and
 * IsDeactivated passes that 0 on.
 */
#include "KyrEDimensionActivate.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDimensionActivate, CodeExtension, KyrBaseUnknown, "AnnDimension");

HRESULT KyrEDimensionActivate::GetActivity(int* activity) {
    if (!activity) return E_INVALIDARG;
    *activity = 0;
    return S_OK;
}

int KyrEDimensionActivate::IsDeactivated() {
    int activity = 0;
    GetActivity(&activity);
    return activity;
}
