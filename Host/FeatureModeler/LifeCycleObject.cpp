#include "LifeCycleObject.h"

#include "KyrSpecObject.h"

const KyrIID IID_LifeCycleObject = {0x7a9c0901, 0x1303, 0x4a09, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x09, 0x03}};
KyrImplementInterface(LifeCycleObject, IID_LifeCycleObject);

KyrImplementClass(KyrSpecLifeCycleObjectExt, CacheExtension, KyrBaseUnknown, KyrNull);

void KyrSpecLifeCycleObjectExt::remove(int mode) {
    if (auto* feature = dynamic_cast<KyrSpecObject*>(GetImpl(0))) feature->RemoveNow(mode);
}
