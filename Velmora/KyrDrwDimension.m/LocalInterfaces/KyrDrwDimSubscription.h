// The subscription of a dimension feature ("DrwDimension"): its connectors, its activity, the plane and operators
// of its view and the begin-point reference of a foreshortened dimension line. A change of its "Activity" or
// "InactivationFlag" rebuilds it while subscribed.
// Beside it, the subscriptions a built dimension keeps to the drafting update events of the geometry it measures:
// its feature's own, and for references held outside its container, those of its early object and connectors.
#pragma once
#include "KyrDrwActivitySubscription.h"
#include "KyrSmartPtr.h"

class KyrIAnnGeometryConnection;

class KyrDrwDimSubscription : public KyrDrwActivitySubscription {
    KyrDeclareClass;

  public:
    KyrDrwDimSubscription() = default;

    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override;
    void OnNotification(const char* event, void* source, KyrNotification* notification, void* data,
                        int callback) override;

    // Attaches the dimension, as a KyrIAnnObserver, to the observables of its foreshortened begin-point reference
    // (and detaches it): S_OK without a reference.
    static HRESULT ObserveBeginingPointReference(KyrBaseUnknown* dimension);
    static HRESULT StopObservingBeginingPointReference(KyrBaseUnknown* dimension);

    // Makes sure the subscriptions of a built dimension exist. The reference is the object the build worked from (a
    // dimension representation, a geometry connection, or null); the mode is the build mode (22 changes nothing).
    static void SubscribeToReferences(KyrBaseUnknown* feature, KyrBaseUnknown* reference, int buildMode);

    // 1 when one of the dimension's first three parents, read through the connection, is a 2D element or a
    // technological-link connector; else 0. The connection is taken by value.
    static int HasExternalParent(KyrSmartPtr<KyrIAnnGeometryConnection> connection);

  private:
    int _subscribed = 0;
};
