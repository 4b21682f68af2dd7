// The constraint-geometry handler of a dimension ("DrwDimension", "AnnDimension"): reads the dimension seen as a
// constraint (its own KyrICst and KyrIDimCst). Without KyrICst it answers E_UNEXPECTED for the mode and E_FAIL
// for the element statuses; its parents are always checked.
#pragma once
#include "KyrCstGeomHandlerBase.h"

class KyrEDrwDimensionAnnDimGeomHandler : public KyrCstGeomHandlerBase {
    KyrDeclareClass;

public:
    unsigned char IsParentCheckRequired() override { return 1; }

protected:
    HRESULT MissingStatus() const override { return E_FAIL; }
    bool MissingModeIsMeasured() const override { return false; }
    void Report(int line) const override;
};
