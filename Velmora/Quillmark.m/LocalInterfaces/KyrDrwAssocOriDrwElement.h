// The paste of an associative orientation: the connector it refers to goes under the target view.
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrDrwAssocOriDrwElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // The element the orientation refers to.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
