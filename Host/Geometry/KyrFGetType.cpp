/*
 * Picks a type number by asking the element for its interfaces in turn, the first one present
 * deciding.
 */
#include "KyrFGetType.h"

#include "KyrCircle.h"
#include "KyrCone.h"

const KyrIID IID_KyrIFeatureType = {0x5d21afb2, 0x81bb, 0x46cc, {0xb1, 0xa4, 0x31, 0xd9, 0xaf, 0x5e, 0xb8, 0xf5}};
KyrImplementInterface(KyrIFeatureType, IID_KyrIFeatureType);

int KyrFGetType(KyrBaseUnknown* element) {
    if (!element) return 0;
    // Asked before the circle test, so an element that is a circle but reports 232 keeps its own
    // number.
    if (KyrIFeatureType_var typed = element) return typed->GetFeatureType();
    if (KyrCone_var(element)) return 34;
    if (KyrCircle_var(element)) return 32;
    return 0;
}
