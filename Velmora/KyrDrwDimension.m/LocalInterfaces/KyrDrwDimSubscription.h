// The subscriptions a dimension keeps to the drafting update events of the geometry it measures: its feature's
// own, and for references held outside its container, those of its early object and of its connectors.
#pragma once
#include "KyrSmartPtr.h"

class KyrIAnnGeometryConnection;

namespace KyrDrwDimSubscription {
// Makes sure the subscriptions of a built dimension exist. The reference is the object the build worked from (a
// dimension representation, a geometry connection, or null); the mode is the build mode (22 changes nothing).
void SubscribeToReferences(KyrBaseUnknown* feature, KyrBaseUnknown* reference, int buildMode);

// 1 when one of the dimension's first three parents, read through the connection, is a 2D element or a
// technological-link connector; else 0. The connection is taken by value.
int HasExternalParent(KyrSmartPtr<KyrIAnnGeometryConnection> connection);
}  // namespace KyrDrwDimSubscription
