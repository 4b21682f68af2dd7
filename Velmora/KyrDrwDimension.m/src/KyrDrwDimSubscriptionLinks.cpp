// The subscription of a dimension feature: its connectors, its activity, its view's plane and operators, and the
// begin-point reference of its foreshortened dimension line.
#include <string>

#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrAnnServices.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimSubscription.h"
#include "KyrDrwForshortenServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDeletionObservable.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnModificationObservable.h"
#include "KyrIAnnObserver.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIPnxParm.h"
#include "KyrISpecObject.h"
#include "KyrIViewOperatorsObservable.h"
#include "KyrIViewPlaneObservable.h"
#include "KyrInternalCheck.h"
#include "KyrParmNotification.h"

KyrImplementExtension(KyrDrwDimSubscription, CacheExtension, KyrDrwActivitySubscription, "DrwDimension");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimSubscription");

constexpr int kFullUpdate = 10;

// The line is a parameter so that the report points to the caller's __LINE__ and not to this
// helper.
void ReportNullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}

// The first three parents of the dimension's constraint; none for creation types 0 and 6.
HRESULT ConnectorsOf(KyrBaseUnknown* dimension, KyrBaseUnknown_var (&parents)[3]) {
    KyrIDrwDimDimension_var measured(dimension);
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!measured || !model) {
        ReportNullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    const int creationType = model->GetCreationType();
    // Success with empty parents: the callers then find no connector to handle and count the step
    // as done. The same holds below when the constraint has no geometry handler.
    if (creationType == 0 || creationType == 6) return S_OK;
    KyrBaseUnknown* holder = nullptr;
    // A failed call may have left something in holder; clearing it keeps KyrAdopt from taking over
    // a reference that was not granted.
    if (FAILED(measured->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var constraint = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    if (!handler) return S_OK;
    // Constrained elements count from 1 and the array from 0, so element 3 goes to parents[2].
    for (int index = 1; index <= 3; ++index) parents[index - 1] = KyrAdopt(handler->GetConstrainedElement(index));
    return S_OK;
}

// A parent that is a connector with a subscription of its own, or null.
KyrIDrwSubscriber_var ConnectorSubscriber(const KyrBaseUnknown_var& parent) {
    // Geometry that is not a connector is filtered out here, so the loops below skip it without
    // treating it as an error.
    if (!parent || !KyrIDrwConnector_var(parent.get())) return nullptr;
    return KyrIDrwSubscriber_var(parent.get());
}

bool AnyConnectorSubscribed(const KyrBaseUnknown_var (&parents)[3]) {
    for (const KyrBaseUnknown_var& parent : parents)
        if (KyrIDrwSubscriber_var subscriber = ConnectorSubscriber(parent); subscriber && subscriber->IsSubscribed())
            return true;
    return false;
}

// Subscribes (or unsubscribes) every connector in order; the first refusal stops the loop.
HRESULT RunConnectors(const KyrBaseUnknown_var (&parents)[3], bool subscribe) {
    // Connectors handled before a refusal keep their new state; nothing is rolled back. When no
    // parent is a connector, the result is S_OK.
    for (const KyrBaseUnknown_var& parent : parents) {
        KyrIDrwSubscriber_var subscriber = ConnectorSubscriber(parent);
        if (!subscriber) continue;
        const HRESULT status = subscribe ? subscriber->Subscribe() : subscriber->Unsubscribe();
        if (!KyrCheckBool(SUCCEEDED(status), "")) return E_UNEXPECTED;
    }
    return S_OK;
}

// The legacy services of the dimension's view, or null.
KyrIAnnViewLegacyServices_var ViewServicesOf(KyrBaseUnknown* dimension) {
    KyrIDrwDimDimension_var measured(dimension);
    if (!measured) return nullptr;
    // A dimension without a view, or a view without these services, gives null, which the callers
    // treat as nothing to observe.
    KyrBaseUnknown_var view = KyrDrwDimServices::GetView(measured);
    return KyrIAnnViewLegacyServices_var(view.get());
}

// Attaching and detaching share this code so that both choose the same observable and the same
// strategy for a given reference.
HRESULT FollowBeginingPointReference(KyrBaseUnknown* dimension, bool attach) {
    if (!KyrCheckPointer(dimension, "")) return E_INVALIDARG;
    KyrIAnnObserver_var observer(dimension);
    if (!KyrCheckPointer(observer.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var reference;
    KyrDrwForshortenServices::ReadFSBeginingPointReference(dimension, reference);
    // Having no begin-point reference is normal and counts as success.
    if (!reference) return S_OK;
    KyrIAnnModificationObservable_var modification(reference.get());
    if (!KyrCheckPointer(modification.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnDeletionObservable_var deletion(reference.get());
    // A plain connector only marks the dimension; a 2D line or a technological link updates it as well.
    const bool connector = static_cast<bool>(KyrIDrwConnector_var(reference.get()));
    // Three cases follow. A plain connector gets the connector strategy and a modification
    // observer only. A connector that is a technological link gets the link strategy, but still
    // only the modification observer. A reference that is no connector gets the link strategy on
    // both modification and deletion, if it offers deletion.
    KyrAnnObserverUpdateStrategy* strategy = connector && !KyrAnnServices::IsTechnoLinkCntr(reference.get())
                                                 ? KyrAnnObserverUpdateStrategy::GetConnectorStrategy()
                                                 : KyrAnnObserverUpdateStrategy::GetLinkStrategy();
    if (!KyrCheckPointer(strategy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The result is judged only after the deletion step, so a failure here does not keep the
    // deletion observer from being attached or detached.
    const HRESULT modified = attach ? modification->AttachObserver(observer.get(), strategy)
                                    : modification->DetachObserver(observer.get(), strategy);
    if (!connector && deletion) {
        const HRESULT deleted = attach ? deletion->AttachObserver(observer.get(), strategy)
                                       : deletion->DetachObserver(observer.get(), strategy);
        if (!KyrCheckBool(SUCCEEDED(deleted), "")) return E_UNEXPECTED;
    }
    if (!KyrCheckBool(SUCCEEDED(modified), "")) return E_UNEXPECTED;
    return S_OK;
}

// The name of a parameter without the components before its last backslash (one in first position is kept).
std::string LastNameComponent(const std::string& name) {
    const size_t cut = name.find_last_of('\\');
    // "Dim.1\Activity" gives "Activity" and a name without a backslash is returned whole, while
    // "\Activity" keeps its backslash and so does not match the names tested in OnNotification.
    return cut == std::string::npos || cut == 0 ? name : name.substr(cut + 1);
}
}  // namespace

HRESULT KyrDrwDimSubscription::ObserveBeginingPointReference(KyrBaseUnknown* dimension) {
    return FollowBeginingPointReference(dimension, true);
}

HRESULT KyrDrwDimSubscription::StopObservingBeginingPointReference(KyrBaseUnknown* dimension) {
    return FollowBeginingPointReference(dimension, false);
}

// Runs the connector, activity, view and begin-point steps in turn and collects their results, so
// a failed connector or activity step does not stop the following ones. Only a missing observer
// interface on the dimension ends the method early. The subscribed flag is set when the collected
// results are all good; until then IsSubscribed keeps its earlier answer, even if some observers
// are already attached.
HRESULT KyrDrwDimSubscription::Subscribe() {
    KyrBaseUnknown* dimension = GetImpl();
    KyrBaseUnknown_var parents[3];
    bool connectorsDone = false;
    if (SUCCEEDED(ConnectorsOf(dimension, parents)))
        connectorsDone = AnyConnectorSubscribed(parents) || SUCCEEDED(RunConnectors(parents, true));
    // IsConnected is asked first, so an existing activity connection is kept and not made twice.
    const bool activityDone = IsConnected() || SUCCEEDED(DoConnection());

    // Without view services the plane and operator observers are skipped, and that does not count
    // as a failure.
    if (KyrIAnnViewLegacyServices_var services = ViewServicesOf(dimension)) {
        KyrIViewPlaneObserver_var planeObserver(dimension);
        if (!planeObserver) {
            ReportNullHandler(__LINE__);
            return E_UNEXPECTED;
        }
        if (KyrIViewPlaneObservable_var plane = KyrIViewPlaneObservable_var(services.get()))
            plane->AttachObserver(planeObserver.get());
        KyrIViewOperatorsObserver_var operatorsObserver(dimension);
        if (!operatorsObserver) {
            ReportNullHandler(__LINE__);
            return E_UNEXPECTED;
        }
        if (KyrIViewOperatorsObservable_var operators = KyrIViewOperatorsObservable_var(services.get()))
            operators->AttachObserver(operatorsObserver.get());
    }

    // Evaluated on its own line and not inside the condition below, where a false earlier result
    // would short-circuit the call away.
    const bool referenceDone = SUCCEEDED(ObserveBeginingPointReference(dimension));
    // What the earlier steps made is kept when a later one fails.
    if (!KyrCheckBool(connectorsDone && activityDone && referenceDone, "")) return E_UNEXPECTED;
    _subscribed = 1;
    return S_OK;
}

// Takes the steps of Subscribe in the same order, but asks for the two observer interfaces even
// when the dimension has no view services. An early exit or a failed step leaves the subscribed
// flag as it was.
HRESULT KyrDrwDimSubscription::Unsubscribe() {
    KyrBaseUnknown* dimension = GetImpl();
    KyrBaseUnknown_var parents[3];
    bool connectorsDone = false;
    if (SUCCEEDED(ConnectorsOf(dimension, parents)))
        connectorsDone = !AnyConnectorSubscribed(parents) || SUCCEEDED(RunConnectors(parents, false));
    const bool activityDone = SUCCEEDED(RemoveConnection());

    KyrIAnnViewLegacyServices_var services = ViewServicesOf(dimension);
    KyrIViewPlaneObserver_var planeObserver(dimension);
    if (!planeObserver) {
        ReportNullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    // Starts as true so that a missing view or plane observable counts as done; only a refused
    // detach turns it false.
    bool planeDone = true;
    if (KyrIViewPlaneObservable_var plane = services ? KyrIViewPlaneObservable_var(services.get()) : nullptr)
        planeDone = SUCCEEDED(plane->DetachObserver(planeObserver.get()));
    KyrIViewOperatorsObserver_var operatorsObserver(dimension);
    if (!operatorsObserver) {
        ReportNullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    // Unlike the plane, the operators' detach result does not enter the final check.
    if (KyrIViewOperatorsObservable_var operators =
            services ? KyrIViewOperatorsObservable_var(services.get()) : nullptr)
        operators->DetachObserver(operatorsObserver.get());

    const bool referenceDone = SUCCEEDED(StopObservingBeginingPointReference(dimension));
    if (!KyrCheckBool(activityDone && connectorsDone && planeDone && referenceDone, "")) return E_UNEXPECTED;
    _subscribed = 0;
    return S_OK;
}

int KyrDrwDimSubscription::IsSubscribed() {
    return _subscribed;
}

// Rebuilds the dimension when its activity may have changed. Notifications are ignored unless the
// subscribed flag is set, so a subscription that did not complete triggers no build by itself.
void KyrDrwDimSubscription::OnNotification(const char*, void*, KyrNotification* notification, void*, int) {
    if (!notification || !notification->IsAKindOf("KyrParmNotification") || !IsSubscribed()) return;
    auto* change = dynamic_cast<KyrParmNotification*>(notification);
    // A failed cast leads to a null parameter, then to a null named object, and the method returns
    // without a build.
    KyrIPnxParm_var parameter(change ? change->GetInterface() : nullptr);
    KyrISpecObject_var named(parameter.get());
    if (!named) return;
    const std::string name = LastNameComponent(named->GetName().ConvertToUTF8());
    // Only the last name component is compared, and case matters: a parameter "Dim.1\Activity"
    // starts a full update, while "Dim.1\activity" is ignored.
    if (name != "Activity" && name != "InactivationFlag") return;
    if (KyrIDrwDimDimensionMdl_var model = KyrIDrwDimDimensionMdl_var(GetImpl())) model->Build(kFullUpdate);
}
