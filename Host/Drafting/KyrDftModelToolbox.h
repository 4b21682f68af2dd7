// Queries of the drafting model by role.
#pragma once
#include "KyrIDftViewMakeUp.h"

class KyrDftModelToolbox {
public:
    // The make-up of a view: S_OK with it, E_FAIL with null when the view has none (a view outside any sheet, or
    // one made without make-up) or the object is no view.
    static HRESULT FindMakeup(KyrBaseUnknown* view, KyrIDftViewMakeUp_var& makeup);
};
