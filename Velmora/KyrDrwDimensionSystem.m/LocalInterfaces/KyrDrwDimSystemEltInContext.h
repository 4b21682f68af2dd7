// The view a dimension system ("DrwDimSystem") is placed in: the one its owner (a view's dress-up or a detail
// sheet) answers, else the nearest father that is a view.
#pragma once
#include "KyrIAnnEltInContext.h"

class KyrDrwDimSystemEltInContext : public KyrIAnnEltInContext {
    KyrDeclareClass;

public:
    KyrDrwDimSystemEltInContext() = default;

    // S_OK with the context; E_FAIL with null when the system has no owner in a view.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
};
