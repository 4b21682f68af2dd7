// Services of generated views: whether a view is a weld-extraction context (its generated geometry extracted
// for welds), as set for the view for the session; 0 until set.
#pragma once
#include "KyrBaseUnknown.h"

class KyrDftGVSToolbox {
public:
    // S_OK with the flag (0 or 1); E_INVALIDARG, flag untouched, for no view.
    static HRESULT GetWeldExtractionContext(KyrBaseUnknown* view, unsigned char& flag);
    static void SetWeldExtractionContext(KyrBaseUnknown* view, unsigned char flag);
};
