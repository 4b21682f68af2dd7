// The paste of an arrow: added to the target view's set and its creation announced (it is never refused).
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrEDrwArrowDrwElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // The pointed elements of the elements attached at its first and then its second end.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
