// Editability of objects of a product structure.
#pragma once
#include "KyrSmartPtr.h"

class KyrPLMEditabilityServices {
public:
    // Whether the object may be modified (1) or not (0): S_OK; E_INVALIDARG for null. A test may set another
    // answer for an object for the session.
    static HRESULT GetEditabilityStatus(KyrBaseUnknown* object, int& status);
    // Test side: the answer for the object in this session.
    static void SetEditabilityAnswer(KyrBaseUnknown* object, HRESULT answer, int status);
};
