/*
 * Lets dimensions answer observer interfaces through one extension class and keeps a session
 * record of what they were told. Attaching goes interface by interface through AttachOne; Notify
 * then records the call and applies the strategy to the extended feature.
 */
#include "KyrDrwDimensionObserverStandIn.h"

#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwDimensionObserverStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwDimensionObserverRecord : KyrSessionState {
    std::vector<KyrDrwDimensionNotified> notifications;
};

template <class I>
HRESULT AttachOne() {
    if (KyrDictionary::Find("DrwDimension", I::ClassId())) return S_OK;
    return KyrDictionary::AttachFake(
        "DrwDimension", I::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrDrwDimensionObserverStandIn); },
        &KyrCastTo<I, KyrDrwDimensionObserverStandIn>);
}
}  // namespace

std::vector<KyrDrwDimensionNotified>& KyrDrwDimensionNotifications() {
    return KyrHostSession::State<KyrDrwDimensionObserverRecord>().notifications;
}

HRESULT KyrDrwDimensionObserverStandIn::Attach() {
    HRESULT hr = AttachOne<KyrIAnnObserver>();
    // The first failure ends the chain and its status is returned; interfaces attached before it
    // stay attached.
    if (SUCCEEDED(hr)) hr = AttachOne<KyrIViewPlaneObserver>();
    if (SUCCEEDED(hr)) hr = AttachOne<KyrIViewOperatorsObserver>();
    return hr;
}

HRESULT KyrDrwDimensionObserverStandIn::AttachUpdateListener() {
    return AttachOne<KyrIDrwUpdateListener>();
}

HRESULT KyrDrwDimensionObserverStandIn::Notify(KyrAnnObserverUpdateStrategy* strategy) {
    // Recorded before the strategy is tested, so a null strategy also leaves an entry, and a
    // notification raised during Apply comes after this one.
    KyrDrwDimensionNotifications().push_back({GetImpl(), strategy});
    return strategy ? strategy->Apply(GetImpl()) : E_INVALIDARG;
}
