// The paste of a dimension of the annotation modeler ("AnnDimension"): added to the target context, rebuilt as a
// pasted dimension, isolated when its context asks for it or its connection holds geometry of another place, and
// connected to the display. Any failure raises "Unpastable Dimension".
#pragma once
#include "KyrIDrwElement.h"
#include "KyrISpecObject.h"

class KyrEDimensionDrwElement : public KyrIDrwElement {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // A dimension of the annotation modeler points at nothing: both lists are emptied.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;

    HRESULT SafeAdjustForPaste(const KyrISpecObject_var& target);
    // Subscribes the dimension, connects it under the context and announces its creation.
    static HRESULT ConnectVisu(KyrBaseUnknown* dimension, KyrBaseUnknown* context);
};
