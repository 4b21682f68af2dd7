/*
 * Lets one cylinder object answer for two interfaces, cylinder and elementary surface, and passes
 * other identifiers on to its base.
 */
#include "KyrCylinder.h"

const KyrIID IID_KyrCylinder = {0x3f6b91c2, 0x5a0e, 0x4d7b, {0x92, 0x1c, 0x6e, 0x40, 0xa8, 0x13, 0xd5, 0x7f}};
KyrImplementInterface(KyrCylinder, IID_KyrCylinder);
KyrImplementClass(KyrCylinderSurface, Implementation, KyrGkxObject, KyrNull);

void* KyrCylinderSurface::QueryOwnInterface(const KyrIID& iid) {
    // The cast must come before the conversion to void*, since each base may sit at its own
    // address within the object.
    if (iid == IID_KyrCylinder) return static_cast<KyrCylinder*>(this);
    if (iid == IID_KyrElementarySurface) return static_cast<KyrElementarySurface*>(this);
    return KyrGkxObject::QueryOwnInterface(iid);
}
