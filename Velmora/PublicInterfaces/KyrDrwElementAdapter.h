// Root of the paste adapters of annotations (KyrIDrwElement): the view a paste target stands for, and the
// collection of the elements a nested element points at.
#pragma once
#include "KyrIDrwElement.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"

class KyrDrwElementAdapter : public KyrIDrwElement {
public:
    void AdjustForPaste(KyrISpecObject_var& target) override = 0;
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override = 0;

    // Appends what the element points at to both lists (first to first, second to second). E_UNEXPECTED, the lists
    // unchanged, for a null element or when its own collection fails.
    static HRESULT AddPointedElements(const KyrIDrwElement_var& element, KyrListValKyrBaseUnknown_var& first,
                                      KyrListValKyrBaseUnknown_var& second);
    // The view (a 2D presentation context) a paste target stands for: a presentation context itself, the context
    // of an element placed in one (as it answers, null included), else the current view of the target as a sheet
    // or of its drawing's current sheet. Null when none is found.
    static KyrBaseUnknown_var GetViewFromTarget(const KyrISpecObject_var& target);
};
