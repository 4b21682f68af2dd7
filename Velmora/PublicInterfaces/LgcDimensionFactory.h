// Creates the legacy dimension element a dimension is drawn through, from the dimension's description.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnDescription;

class LgcDimensionFactory {
public:
    // Creates the element in the legacy model of the context (the legacy element that receives the
    // dimension, such as the drawing's legacy annotation container) and answers it bound to
    // KyrILgcDimension; null when the context cannot be prepared or no element was made.
    static KyrBaseUnknown_var CreateLgcDimension(KyrBaseUnknown* context, const KyrAnnDescription& description);
};
