/*
 * Moves a pasted annotation's links to its new surroundings and collects the elements it points
 * at. The paste sequence of KyrAnnDrwElementAdapter calls DoSpecificAfterActivation last, when the
 * annotation is already aggregated, active and displayed. That step first redirects references to
 * the target element, then isolates the annotation if it landed in a sub-sketch, then lets
 * leaders, position and orientation adjust themselves, and builds the feature at the end.
 * GetPointedElements goes through the same three kinds of link.
 */
#include "KyrDrwAnnotationElementAdapter.h"

#include "KyrIAnnIsolate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwLeader.h"
#include "KyrIDrwMarkupable.h"
#include "KyrISubSketch.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwAnnotationElementAdapter");

namespace {
// Whether a position refers to an element (its first reference).
bool RefersToElement(const KyrIDrwAssociativePosition_var& position) {
    if (!position) return false;
    KyrBaseUnknown_var first, second;
    return SUCCEEDED(position->GetReferences(first, second)) && first;
}
bool RefersToElement(const KyrIDrwAssociativeOrientation_var& orientation) {
    if (!orientation) return false;
    KyrBaseUnknown_var element;
    return SUCCEEDED(orientation->GetReference(element)) && element;
}
}  // namespace

// Accepts every view, so a paste is never refused at this stage.
HRESULT KyrDrwAnnotationElementAdapter::DoCheckValidityInNewContext(KyrBaseUnknown*) {
    return S_OK;
}

HRESULT KyrDrwAnnotationElementAdapter::DoSpecificAfterActivation(const KyrISpecObject_var& target) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(component && feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var ownView;
    component->Get2DPresentationContext(ownView);
    if (!KyrCheckPointer(ownView, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAssociativePosition_var position;
    component->GetAssociativePosition(position);
    KyrIDrwAssociativeOrientation_var orientation;
    component->GetAssociativeOrientation(orientation);

    KyrIDrwEltWithLeader_var withLeader(GetImpl());
    // Pasted onto another element than its own view: the annotation and its first leader follow that element.
    KyrIDrwMarkupable_var markupable(target.get());
    // A target that is not markupable, or is the annotation's own view, leaves all references and
    // all leaders as they were.
    if (markupable && !ownView->IsEqual(markupable.get())) {
        bool attached = false;
        const int leaders = withLeader ? withLeader->GetNbLeader() : 0;
        if (leaders >= 1) {
            KyrIDrwLeader_var first = withLeader->GetLeader(1);
            if (!KyrCheckPointer(first, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
            KyrIDrwAssociativePosition_var leaderPosition;
            first->GetLeaderPosition(leaderPosition);
            KyrIDrwAssociativeOrientation_var leaderOrientation;
            first->GetLeaderOrientation(leaderOrientation);
            // The leader's orientation is looked at only when it has no position at all. A
            // position that refers to nothing leaves attached false, so the annotation may still
            // get a position of its own below.
            if (leaderPosition) {
                if (RefersToElement(leaderPosition)) {
                    leaderPosition->SetReference(markupable.get(), 0, 0);
                    attached = true;
                }
            } else if (RefersToElement(leaderOrientation)) {
                leaderOrientation->SetReference(markupable.get(), 0, 0, 0);
                attached = true;
            }
            // Only the first leader stays.
            for (int i = leaders; i >= 2; --i) withLeader->RemoveLeader(i);
        }
        // An existing position or orientation is redirected even if it referred to nothing before.
        // A new position is made only when the annotation has neither and its first leader was not
        // redirected either; otherwise it would keep no link to the target.
        if (position || orientation) {
            if (position) position->SetReference(markupable.get(), 0, 0);
            if (orientation) orientation->SetReference(markupable.get(), 0, 0, 0);
        } else if (!attached) {
            KyrIDrwDimDimension_var dimension(markupable.get());
            component->SetAssociativePosition(markupable.get(), 0.0, true, KyrAssPositioningFree,
                                              dimension ? KyrAssProjectingBox : KyrAssProjectingNone);
        }
    }

    // Runs after the redirection, so in a sub-sketch the isolation also meets the references just
    // set on the target.
    if (DoPrivateAjustForPaste() < 0) return E_FAIL;

    KyrISpecObject_var pasteTarget(target.get());
    // The leader count is read again, because leaders may have been removed above. One leader that
    // cannot be fetched stops the paste before the position, the orientation and the build.
    for (int i = 1, n = withLeader ? withLeader->GetNbLeader() : 0; i <= n; ++i) {
        KyrIDrwElement_var leader(withLeader->GetLeader(i).get());
        if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        leader->AdjustForPaste(pasteTarget);
    }
    KyrIDrwElement_var positionElement(position.get());
    if (positionElement) positionElement->AdjustForPaste(pasteTarget);
    KyrIDrwElement_var orientationElement(orientation.get());
    if (orientationElement) orientationElement->AdjustForPaste(pasteTarget);

    feature->Build();
    return S_OK;
}

// Needs the father set by the earlier aggregation; an annotation without one gives E_UNEXPECTED,
// which the caller turns into E_FAIL. The status of Isolate is not passed on.
HRESULT KyrDrwAnnotationElementAdapter::DoPrivateAjustForPaste() {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // An annotation put in a sub-sketch is cut from the geometry it pointed at.
    KyrISubSketch_var subSketch(father.get());
    KyrIAnnIsolate_var isolate(GetImpl());
    if (subSketch && isolate) isolate->Isolate(0);
    return S_OK;
}

// Adds to both lists in a fixed order: position, orientation, then leaders from 1 up. A missing
// position or orientation is skipped, but the first part that fails ends the collection with
// E_UNEXPECTED, and what was appended before it stays in the lists.
HRESULT KyrDrwAnnotationElementAdapter::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                           KyrListValKyrBaseUnknown_var& second) {
    KyrIDrwAnnotation_var annotation(GetImpl());
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAssociativePosition_var position;
    annotation->GetAssociativePosition(position);
    if (position && !KyrCheckBool(SUCCEEDED(AddPointedElements(KyrIDrwElement_var(position.get()), first, second)), ""))
        return E_UNEXPECTED;
    KyrIDrwAssociativeOrientation_var orientation;
    annotation->GetAssociativeOrientation(orientation);
    if (orientation &&
        !KyrCheckBool(SUCCEEDED(AddPointedElements(KyrIDrwElement_var(orientation.get()), first, second)), ""))
        return E_UNEXPECTED;
    KyrIDrwEltWithLeader_var withLeader(GetImpl());
    for (int i = 1, n = withLeader ? withLeader->GetNbLeader() : 0; i <= n; ++i) {
        KyrIDrwElement_var leader(withLeader->GetLeader(i).get());
        if (!KyrCheckBool(SUCCEEDED(AddPointedElements(leader, first, second)), "")) return E_UNEXPECTED;
    }
    return S_OK;
}
