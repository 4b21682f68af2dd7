// The activation of an annotation dimension ("AnnDimension"): never active, and it cannot be activated or
// deactivated from here.
#pragma once
#include "KyrIActivate.h"

class KyrEDimensionActivate : public KyrIActivate {
    KyrDeclareClass;

public:
    // 0 into the output; E_INVALIDARG for a null output.
    HRESULT GetActivity(int* activity) override;
    HRESULT Activate() override { return E_FAIL; }
    HRESULT Deactivate() override { return E_FAIL; }
};
