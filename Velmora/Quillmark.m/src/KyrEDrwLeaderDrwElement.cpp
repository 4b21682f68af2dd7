/*
 * Fits a leader into its new place after a paste and gathers the elements it points to. Both
 * methods start from the associative position and orientation that KyrIDrwLeader gives.
 * AdjustForPaste passes the target on to them before it attaches the leader itself;
 * GetPointedElements hands them to AddPointedElements, after the leader's own leaders and before
 * the arrow's end association.
 */
#include "KyrEDrwLeaderDrwElement.h"

#include "KyrAnnModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnSet.h"
#include "KyrIDftArrowModel.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwLeader.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwLeaderDrwElement");

KyrImplementExtension(KyrEDrwLeaderDrwElement, CacheExtension, KyrBaseUnknown, "DrwLeader");

void KyrEDrwLeaderDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrISpecObject_var feature(GetImpl());
    KyrIDrwLeader_var leader(GetImpl());
    if (!KyrCheckPointer(feature && leader, KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwAssociativePosition_var position;
    leader->GetLeaderPosition(position);
    // A position or orientation that is absent or is no KyrIDrwElement is passed over without a
    // report.
    if (KyrIDrwElement_var element{position.get()}) element->AdjustForPaste(target);
    KyrIDrwAssociativeOrientation_var orientation;
    leader->GetLeaderOrientation(orientation);
    if (KyrIDrwElement_var element{orientation.get()}) element->AdjustForPaste(target);
    // A leader reached through its annotation already has its father.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (father) return;
    KyrIAnnSet_var set(GetViewFromTarget(target).get());
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return;
    // Only a leader without a father gets here. It joins the set of the target's view first, is
    // then activated and announced, and is built last.
    set->AddElement(GetImpl());
    if (!KyrCheckBool(KyrAnnModelToolbox::ActivateComponent(feature.get()) == S_OK, "")) return;
    KyrAnnModelToolbox::DispatchCreate(feature.get());
    feature->Build();
}

HRESULT KyrEDrwLeaderDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                    KyrListValKyrBaseUnknown_var& second) {
    // One element that cannot be added is reported and ends the whole collection; what the lists
    // received before it is not taken back here.
    auto add = [&](KyrBaseUnknown* element) {
        return KyrCheckBool(SUCCEEDED(AddPointedElements(KyrIDrwElement_var(element), first, second)), "");
    };
    KyrIDrwEltWithLeader_var withLeader(GetImpl());
    if (!KyrCheckPointer(withLeader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Leaders are numbered from 1 to n inclusive, and n is read once.
    for (int i = 1, n = withLeader->GetNbLeader(); i <= n; ++i)
        if (!add(withLeader->GetLeader(i).get())) return E_UNEXPECTED;
    KyrIDrwLeader_var leader(GetImpl());
    if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAssociativePosition_var position;
    leader->GetLeaderPosition(position);
    if (position && !add(position.get())) return E_UNEXPECTED;
    KyrIDrwAssociativeOrientation_var orientation;
    leader->GetLeaderOrientation(orientation);
    if (orientation && !add(orientation.get())) return E_UNEXPECTED;
    // The element the leader's arrow end is associated with.
    if (KyrIDftArrowModel_var arrow{GetImpl()}) {
        KyrISpecObject_var association;
        arrow->GetEndAssociation(0, association);
        if (association && !add(association.get())) return E_UNEXPECTED;
    }
    return S_OK;
}
