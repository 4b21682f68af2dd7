// The paste of an associative position: the connectors of both its references go under the target view.
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrDrwAssocPosDrwElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // The first and the second reference, those that are set.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
