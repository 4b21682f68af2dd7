/*
 * Handles the pasting of an arrow and the search for what it points at. Pasting adds the arrow to
 * the annotation set of the view found from the target and announces its creation. The search
 * takes the objects at the two ends and hands them to AddPointedElements, which works on the
 * caller's two lists.
 */
#include "KyrEDrwArrowDrwElement.h"

#include "KyrAnnModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnSet.h"
#include "KyrIDrwArrow.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwArrowDrwElement");

KyrImplementExtension(KyrEDrwArrowDrwElement, CacheExtension, KyrBaseUnknown, "DrwArrow");

void KyrEDrwArrowDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrIDrwArrow_var arrow(GetImpl());
    KyrIAnnSet_var set(GetViewFromTarget(target).get());
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return;
    // No father test and no activation: an arrow is only added and announced.
    if (SUCCEEDED(set->AddElement(GetImpl()))) KyrAnnModelToolbox::DispatchCreate(GetImpl());
}

HRESULT KyrEDrwArrowDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                   KyrListValKyrBaseUnknown_var& second) {
    KyrIDrwArrow_var arrow(GetImpl());
    if (!KyrCheckPointer(arrow, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var ends[2];
    arrow->GetAttachedElements(ends[0], ends[1]);
    for (const KyrBaseUnknown_var& end : ends) {
        // A free end is null and is skipped, so an arrow with both ends free returns S_OK with the
        // lists untouched.
        if (!end) continue;
        if (!KyrCheckBool(SUCCEEDED(AddPointedElements(KyrIDrwElement_var(end.get()), first, second)), ""))
            return E_UNEXPECTED;
    }
    return S_OK;
}
