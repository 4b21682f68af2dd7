/*
 * Registers one class for three observer interfaces of "DrwDimension" and records in session state
 * each strategy a dimension is notified with.
 */
#include "TestDimensionObservers.h"

#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct ObserverState : KyrSessionState {
    std::vector<TestDimensionObservers::Notification> notifications;
};

template <class I>
void AttachOne() {
    // An interface that already has an entry keeps it, so whichever implementation was registered
    // first goes on answering.
    if (KyrDictionary::Find("DrwDimension", I::ClassId())) return;
    KyrDictionary::AttachFake(
        "DrwDimension", I::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new TestDimensionObservers); },
        &KyrCastTo<I, TestDimensionObservers>);
}
}  // namespace

HRESULT TestDimensionObservers::Notify(KyrAnnObserverUpdateStrategy* strategy) {
    // Recorded before the strategy is checked or applied, so a null one is listed too, though it
    // answers E_INVALIDARG.
    Notifications().push_back({GetImpl(), strategy});
    return strategy ? strategy->Apply(GetImpl()) : E_INVALIDARG;
}

void TestDimensionObservers::Attach() {
    AttachOne<KyrIAnnObserver>();
    AttachOne<KyrIViewPlaneObserver>();
    AttachOne<KyrIViewOperatorsObserver>();
}

std::vector<TestDimensionObservers::Notification>& TestDimensionObservers::Notifications() {
    return KyrHostSession::State<ObserverState>().notifications;
}
