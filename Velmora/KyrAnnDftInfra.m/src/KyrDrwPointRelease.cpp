/*
 * Tells whether a point attribute is free, and unsets it when an associative position holds it but
 * can be released; only a refused release gives false.
 */
#include "KyrDrwPointRelease.h"

#include "KyrIDrwAssociativePosition.h"
#include "KyrISpecObject.h"

bool KyrDrwIsPointFree(KyrBaseUnknown* feature, KyrISpecAttrKey* key) {
    KyrISpecAttrAccess_var access(feature);
    if (!access || !key) return true;
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key));
    KyrIDrwAssociativePosition_var position(held.get());
    if (!position) return true;
    if (!position->CanBeReleased()) return false;
    access->UnsetAttributeValue(key);
    return true;
}
