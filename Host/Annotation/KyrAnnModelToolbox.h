// Services of the annotation modeler on the features of a drawing.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnModelToolbox {
public:
    // The drafting standard feature of the drawing the object (a feature or a drawing container) belongs to;
    // null when it has none.
    static KyrBaseUnknown_var GetStandard(KyrBaseUnknown* object);
};
