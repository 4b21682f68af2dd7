// The subscriptions of a built dimension to its references; not available yet.
#include "KyrDrwDimSubscription.h"
#include "KyrIAnnGeometryConnection.h"

namespace KyrDrwDimSubscription {
void SubscribeToReferences(KyrBaseUnknown*, KyrBaseUnknown*, int) {}

int HasExternalParent(KyrSmartPtr<KyrIAnnGeometryConnection>) { return 0; }
}  // namespace KyrDrwDimSubscription
