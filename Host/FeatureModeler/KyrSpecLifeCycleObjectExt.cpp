/*
 * Ends the removal with RemoveNow, because remove would query the life-cycle extension again.
 */
#include "KyrSpecLifeCycleObjectExt.h"

#include "KyrSpecObject.h"

KyrImplementClass(KyrSpecLifeCycleObjectExt, CacheExtension, KyrBaseUnknown, KyrNull);

void KyrSpecLifeCycleObjectExt::remove(int mode) {
    if (auto* feature = dynamic_cast<KyrSpecObject*>(GetImpl(0))) feature->RemoveNow(mode);
}
