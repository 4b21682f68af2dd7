// Services of the annotation modeler on the objects of a drawing.
#pragma once
#include "KyrISpecObject.h"

class KyrAnnModelToolbox {
public:
    // The drafting standard feature ("DrwStandard") of the drawing of the object: found from the object's
    // fathers or from its container. E_FAIL when no drawing is found; S_OK with a null standard when the
    // drawing has none.
    static HRESULT GetStandard(KyrBaseUnknown* object, KyrISpecObject_var& standard);
};
