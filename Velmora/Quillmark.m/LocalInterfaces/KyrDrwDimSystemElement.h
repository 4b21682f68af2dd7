// The paste of a dimension system: the system placed in the target view (or a context of type 13), connected
// under it in the display, each member pasted in the same target and connected under the system.
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrDrwDimSystemElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // A system hands over no pointed elements (E_NOTIMPL).
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
