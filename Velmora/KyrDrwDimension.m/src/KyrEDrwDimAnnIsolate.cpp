/*
 * Cuts a drawing dimension from the geometry it measures and leaves it standing alone. Isolate
 * sends mode 0 to IsolateOwn, which marks the creation type, empties the limiting elements, drops
 * the generative attributes, deletes the connectors and then settles the annotation's position,
 * all while the early object is unsubscribed. RemoveGenerativeLinks and DeleteConnectors are steps
 * of that sequence, and their results do not stop it. Mode 1 goes through the object's KyrIIsolate
 * instead.
 */
#include "KyrEDrwDimAnnIsolate.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrIIsolate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

#include <utility>

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimAnnIsolate");

KyrImplementClass(KyrEDrwDimAnnIsolate, CacheExtension, KyrIAnnIsolate, DrwDimension);

namespace {
// Creation type of an isolated dimension.
constexpr int kIsolatedCreation = 5;

// Dimension types that carry the impossible-update state once isolated: curvilinear length, chamfer, arc length.
bool FrozenWhenIsolated(int type) {
    return type == 3 || type == 14 || type == 22;
}

// Subscribes the early object again, on every way out, when it was subscribed.
class SubscriptionGuard {
public:
    // The subscriber must not be null, as it is used at once; IsolateOwn checks it before building
    // the guard.
    explicit SubscriptionGuard(KyrIDrwSubscriber_var subscriber) : _subscriber(std::move(subscriber)) {
        // The former state is remembered so that an object that was not subscribed beforehand does
        // not end up subscribed.
        _subscribed = _subscriber->IsSubscribed() != 0;
        if (_subscribed) _subscriber->Unsubscribe();
    }
    ~SubscriptionGuard() {
        if (_subscribed) _subscriber->Subscribe();
    }
    SubscriptionGuard(const SubscriptionGuard&) = delete;
    SubscriptionGuard& operator=(const SubscriptionGuard&) = delete;

private:
    KyrIDrwSubscriber_var _subscriber;
    bool _subscribed = false;
};

// The key of the attribute when the feature has it and it holds a value; null otherwise.
KyrISpecAttrKey_var ValuedKey(const KyrISpecAttrAccess_var& access, const char* name, bool& defined) {
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    // Reported apart from the key, so a caller can tell an attribute that is present but empty
    // (defined true, null key) from one the feature lacks (defined false, null key).
    defined = key && access->IsDefined(key.get());
    if (!defined || !access->IsValuated(key.get())) return nullptr;
    return key;
}
}  // namespace

// Modes other than 0 and 1 fail with nothing changed.
HRESULT KyrEDrwDimAnnIsolate::Isolate(int mode) {
    if (mode == 0) return IsolateOwn();
    if (mode != 1) return E_FAIL;
    KyrIIsolate_var isolate(GetImpl());
    if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return isolate->Isolate(0);
}

HRESULT KyrEDrwDimAnnIsolate::HaveExternalConnector(int& has) {
    has = 0;
    KyrReportInternalCheck("", "HaveExternalConnector not implemented for the feture DrwDimension", kyrCheckSource,
                           __LINE__);
    return S_OK;
}

HRESULT KyrEDrwDimAnnIsolate::IsolateOwn() {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwSubscriber_var subscriber(KyrDrwDimServices::GetDimensionEarly(GetImpl()).get());
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The early object does not follow its references while the dimension is cut from them.
    const HRESULT cut = [&]() -> HRESULT {
        // The guard lives inside the lambda, so the early object is subscribed again on each
        // return from it, before the analysis type is asked for below.
        const SubscriptionGuard guard(subscriber);
        KyrIDrwDimDimensionMdl_var model(GetImpl());
        if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // Read before the creation type and the links change; it decides below whether the
        // impossible-update state is set.
        const int type = dimension->GetDimType();
        model->SetCreationType(kIsolatedCreation);
        // Passing an empty list is what clears the limiting elements.
        KyrListValKyrBaseUnknown_var none;
        model->SetLimitingElements(none, 1);
        RemoveGenerativeLinks();
        DeleteConnectors();
        if (FrozenWhenIsolated(type)) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model.get(), 1, 1);

        KyrIDrwAnnotation_var annotation(GetImpl());
        if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        double p1[2] = {0, 0}, p2[2] = {0, 0}, p3[2] = {0, 0};
        // The second of the three line points becomes the annotation position, so with p2 = (40,
        // 25) the annotation goes to (40, 25). The line is read after the links are gone.
        line->GetPoints(p1, p2, p3);
        annotation->SetPosition(p2[0], p2[1]);
        return S_OK;
    }();
    if (FAILED(cut)) return cut;
    KyrRawCollint codes;
    KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(GetImpl()), codes, 1);
    return S_OK;
}

HRESULT KyrEDrwDimAnnIsolate::RemoveGenerativeLinks() {
    KyrISpecObject_var feature(GetImpl());
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    // Without a feature or a model nothing is touched, whereas a feature without attribute access
    // counts as having no links and answers S_OK.
    if (!feature || !model) return E_FAIL;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return S_OK;
    // Only the first attribute present of the two is handled.
    bool defined = false;
    KyrISpecAttrKey_var key = ValuedKey(access, "GenDimCstOrParameter", defined);
    // The fallback depends on presence, not on value: if the first attribute exists but is empty,
    // the second is left alone even when it holds a value.
    if (!defined) key = ValuedKey(access, "GenDimDescribedObject", defined);
    // Here the attribute value itself is cleared; the object it designates is not deleted, unlike
    // in the loop below.
    if (key) access->UnsetAttributeValue(key.get());
    // The generated-dimension record and the stable 3D data are deleted; their links stay, read as none.
    for (const char* name : {"GenDimInfo", "3DStable"}) {
        if (KyrISpecAttrKey_var linked = ValuedKey(access, name, defined)) {
            KyrISpecObject_var designated = KyrAdopt(access->GetSpecObject(linked.get()));
            if (designated) KyrAnnModelToolbox::DeleteSpec(designated.get());
        }
    }
    return S_OK;
}

HRESULT KyrEDrwDimAnnIsolate::DeleteConnectors() {
    KyrIDrwEltAssocOnGeom_var associated(GetImpl());
    if (!KyrCheckPointer(associated.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    associated->ListAssociatedElements(elements);
    // The list is 1-based, so the loop ends at 1. A failed deletion trips the check but the
    // remaining connectors are still tried, and the method answers S_OK.
    for (int i = elements.Size(); i >= 1; --i) {
        KyrIDrwConnector_var connector(elements[i].get());
        // The list can also hold elements that are not connectors, such as limiting elements;
        // these are left in place.
        if (!connector) continue;
        KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::DeleteSpec(connector.get())), "connector deleted");
    }
    return S_OK;
}
