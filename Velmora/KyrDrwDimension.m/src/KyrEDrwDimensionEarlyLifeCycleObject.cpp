/*
 * Removes an early dimension and, where that applies, the constraint it links to. Subscriptions
 * end first, so that the deletions that follow are not notified to a dimension that is itself
 * going away. A non-zero mode then goes straight to the base class, while mode 0 also deletes the
 * linked constraint once the object has no father.
 */
#include "KyrEDrwDimensionEarlyLifeCycleObject.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrEDrwDimensionEarlyLifeCycleObject, CacheExtension, KyrSpecLifeCycleObjectExt,
                      "KyrDrwDimensionEarly");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionEarlyLifeCycleObject");

// Ends every subscription: a dimension watched through its generated-dimension information gives up only that
// input on the first call, so the call is made again while it is still subscribed, at most twice in all.
void EndSubscriptions(KyrIDrwSubscriber* subscriber) {
    subscriber->Unsubscribe();
    if (subscriber->IsSubscribed()) subscriber->Unsubscribe();
}
}  // namespace

void KyrEDrwDimensionEarlyLifeCycleObject::remove(int mode) {
    KyrBaseUnknown* object = GetImpl();
    {
        // The inner scope releases the subscriber handle before the base class removes the object.
        KyrIDrwSubscriber_var subscriber(object);
        if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return;
        EndSubscriptions(subscriber.get());
    }
    if (mode) {
        KyrSpecLifeCycleObjectExt::remove(mode);
        return;
    }
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return;
    // Mode 0 expects the father to be gone already. If one is still there, the sequence is
    // reported and the linked constraint is left alone.
    if (KyrISpecObject_var father = KyrAdopt(feature->GetFather())) {
        KyrReportInternalCheck("", "Invalid Remove sequence", kyrCheckSource, __LINE__);
        KyrSpecLifeCycleObjectExt::remove(0);
        return;
    }
    KyrIEarlySpec_var early(object);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    early->SelectBlock("DimInst");
    KyrBaseUnknown_var link = KyrAdopt(early->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    if (!link) {
        KyrSpecLifeCycleObjectExt::remove(0);
        return;
    }
    KyrIAnnGeometryConnection_var connection(link.get());
    if (!KyrCheckPointer(connection.get(), KYR_CHECK_NULL_HANDLER)) return;
    if (!KyrCheckBool(SUCCEEDED(connection->RemoveAllTargets()), "")) return;
    // Dropped before DeleteSpec so that this interface is no longer held on the constraint being
    // deleted.
    connection = nullptr;
    KyrAnnModelToolbox::DeleteSpec(link.get());
    KyrSpecLifeCycleObjectExt::remove(0);
}
