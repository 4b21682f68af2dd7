// The subscriptions of a built dimension to the drafting update events of its references.
#include "KyrDrwDimSubscription.h"

#include "KyrAnnPartialDimManager.h"
#include "KyrAnnServices.h"
#include "KyrDibDocumentServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

constexpr int kReducedUpdate = 22;
constexpr int kPaste = 17;

// The test makes repeated builds harmless: a subscriber that reports itself subscribed is not
// subscribed a second time.
void SubscribeOnce(KyrIDrwSubscriber* subscriber) {
    if (!subscriber->IsSubscribed()) subscriber->Subscribe();
}

// The dimension early object's subscriber, when there is an early object that answers one.
KyrIDrwSubscriber_var EarlySubscriberOf(KyrISpecAttrAccess* access) {
    // The adopted reference is released when early goes out of scope; the subscriber returned
    // below holds its own.
    KyrBaseUnknown_var early =
        KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), 0));
    return early ? KyrIDrwSubscriber_var(early.get()) : nullptr;
}

// After a paste every connector of the dimension ends with one fresh subscription.
void RenewConnectorSubscriptions(KyrBaseUnknown* feature) {
    KyrIDrwEltAssocOnGeom_var associated(feature);
    if (!KyrCheckPointer(associated.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrListValKyrBaseUnknown_var elements;
    associated->ListAssociatedElements(elements);
    // The list counts from 1, so Size() itself is a valid position.
    for (int position = 1; position <= elements.Size(); ++position) {
        KyrIDrwConnector_var connector(elements[position].get());
        KyrIDrwSubscriber_var subscriber(elements[position].get());
        if (!connector || !subscriber) continue;
        // The old subscription is dropped first, so that the connector does not end up with two.
        // Elements that are not both connector and subscriber are passed over.
        if (subscriber->IsSubscribed()) subscriber->Unsubscribe();
        subscriber->Subscribe();
    }
}
}  // namespace

// Subscribes the feature first and then, only for references outside its container that need it,
// the early object and the connectors. Nothing is returned: an early exit keeps the subscriptions
// made so far.
void KyrDrwDimSubscription::SubscribeToReferences(KyrBaseUnknown* feature, KyrBaseUnknown* reference, int buildMode) {
    KyrISpecObject_var spec(feature);
    if (!KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The interface checks come before this exit, so an unsuitable feature is reported even in a
    // reduced update.
    if (buildMode == kReducedUpdate) return;

    KyrIDrwSubscriber_var subscriber(feature);
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return;
    SubscribeOnce(subscriber.get());

    // Without a reference that is a representation, the feature must have a presentation context.
    // The context is only tested for presence; when it is missing, the feature's own subscription
    // stays but the later steps are skipped.
    if (!reference || !KyrIDrwDimRepresentation_var(reference)) {
        KyrIAnnEltInContext_var inContext(feature);
        if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return;
        KyrIAnn2DPresentationContext_var context;
        inContext->GetPresentationContext(context);
        if (!KyrCheckPointer(context.get(), KYR_CHECK_NULL_HANDLER)) return;
    }
    // References in the dimension's own container: the feature's subscription follows them.
    if (KyrDibDocumentServices::AreInSameContainer(reference, feature)) return;

    KyrAnnPartialDimManager partial(dimension);
    // Either condition is enough to go on: an external parent, or a partial dimension on 2D. A
    // reference that is no geometry connection counts as having no external parent.
    if (!HasExternalParent(KyrIAnnGeometryConnection_var(reference)) && !partial.IsAPartialDimOn2D()) return;

    if (KyrIDrwSubscriber_var early = EarlySubscriberOf(access.get())) SubscribeOnce(early.get());
    // Reached only past the container and parent tests, so a paste whose reference is in the same
    // container leaves the connectors alone.
    if (buildMode == kPaste) RenewConnectorSubscriptions(feature);
}

// Answers 1 as soon as one of at most three parents passes either KyrAnnServices test, otherwise
// 0. A constraint handler is preferred as the source of parents; the plain geometry list serves
// only when there is none.
int KyrDrwDimSubscription::HasExternalParent(KyrSmartPtr<KyrIAnnGeometryConnection> connection) {
    KyrBaseUnknown_var parents[3];
    if (KyrIAnnDimConstraintGeomHandler_var handler = connection) {
        for (int index = 1; index <= 3; ++index) parents[index - 1] = KyrAdopt(handler->GetConstrainedElement(index));
    } else if (connection) {
        KyrListValKyrBaseUnknown_var targets;
        connection->GetGeometries(targets);
        // Both limits are needed: with two targets, parents[0] and parents[1] are filled and
        // parents[2] stays null, while a fourth target is ignored.
        for (int index = 1; index <= 3 && index <= targets.Size(); ++index) parents[index - 1] = targets[index];
    }
    int external = 0;
    for (const KyrBaseUnknown_var& parent : parents) {
        if (KyrAnnServices::IsIDMxxx2DElt(parent.get()) ||
            KyrAnnServices::IsTechnoLinkCntr(parent.get(), nullptr, nullptr)) {
            external = 1;
            break;
        }
    }
    connection = nullptr;
    return external;
}
