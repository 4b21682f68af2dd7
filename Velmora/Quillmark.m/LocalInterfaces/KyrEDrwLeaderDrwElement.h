// The paste of a leader: its position and orientation pasted; placed in the target view only when it arrives
// without a father (a leader reached through its annotation is only adjusted).
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrEDrwLeaderDrwElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // Its sub-leaders', its position's and orientation's, then its arrow end's pointed elements.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
