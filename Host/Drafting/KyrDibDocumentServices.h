// Services of the drafting infrastructure on the documents and containers of features.
#pragma once
#include "KyrSmartPtr.h"

class KyrDibDocumentServices {
public:
    // Whether both objects are features of one feature container; false when either is null or not a feature.
    static bool AreInSameContainer(KyrBaseUnknown* first, KyrBaseUnknown* second);
};
