// Services of the parameter links of drafting texts.
#pragma once
#include "KyrSmartPtr.h"

class KyrDrwParmLinksServices {
public:
    // Whether the feature lives in the product component (KyrPrdComponents); E_INVALIDARG for nulls, leaving
    // same as it was.
    static HRESULT AreInSameComponent(KyrBaseUnknown* feature, KyrBaseUnknown* component, bool& same);

    KyrDrwParmLinksServices() = delete;
};
