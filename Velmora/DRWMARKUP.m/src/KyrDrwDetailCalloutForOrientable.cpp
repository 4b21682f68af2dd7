#include "KyrDrwDetailCalloutForOrientable.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDrwDetailCalloutForOrientable, CacheExtension, KyrBaseUnknown, "DrwDetailCallout");

int KyrDrwDetailCalloutForOrientable::HasOwnOrientation() {
    return S_OK;
}

int KyrDrwDetailCalloutForOrientable::ComputeOrientation(const KyrMathPoint2D&, double, KyrRawCollPV&, KyrRawCollPV&,
                                                         int, const int&) {
    return S_OK;
}

int KyrDrwDetailCalloutForOrientable::ResetOrientation() {
    return S_OK;
}
