// Services of the annotation modeler's dimensions.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnDimServices {
public:
    // The element an item of a dimensional data set points at: the element an applicative connector wraps; an
    // item that is no connector, or a connector wrapping none, is the element itself. Null for a null item.
    static KyrBaseUnknown_var GetReferencedElement(KyrBaseUnknown* item);

    KyrAnnDimServices() = delete;
};
