// The activation of an annotation dimension ("AnnDimension"): never active, and it cannot be activated or
// deactivated from here. Both activation interfaces are served by the same three operations.
#pragma once
#include "KyrIActivate.h"
#include "KyrIActivateInternal.h"

class KyrEDimensionActivate : public KyrIActivate, public KyrIActivateInternal {
    KyrDeclareClass;

public:
    // 0 into the output; E_INVALIDARG for a null output.
    HRESULT GetActivity(int* activity) override;
    HRESULT Activate() override { return E_FAIL; }
    HRESULT Deactivate() override { return E_FAIL; }
    // The activity the first operation writes.
    int IsDeactivated() override;
};
