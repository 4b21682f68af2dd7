#include "KyrDrawEdgeForOrientable.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDrawEdgeForOrientable, CacheExtension, KyrBaseUnknown, "KyrEarlyGenItem");

int KyrDrawEdgeForOrientable::HasOwnOrientation() {
    return S_OK;
}

int KyrDrawEdgeForOrientable::ComputeOrientation(const KyrMathPoint2D&, double, KyrRawCollPV&, KyrRawCollPV&, int,
                                                 const int&) {
    return S_OK;
}

int KyrDrawEdgeForOrientable::ResetOrientation() {
    return S_OK;
}
