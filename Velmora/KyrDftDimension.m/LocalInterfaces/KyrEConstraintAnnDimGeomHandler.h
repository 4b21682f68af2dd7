// The constraint-geometry handler of a 2D constraint ("ConstraintDRW", "ConstraintDYS"): reads the constraint
// it extends. Without KyrICst it answers measured mode silently and E_UNEXPECTED for the statuses.
#pragma once
#include "KyrCstGeomHandlerBase.h"

class KyrEConstraintAnnDimGeomHandler : public KyrCstGeomHandlerBase {
    KyrDeclareClass;

public:
    // False only for a hybrid constraint whose first (or else second) element is 2D geometry and whose other
    // element of the pair is no drafting connector.
    unsigned char IsParentCheckRequired() override;

protected:
    HRESULT MissingStatus() const override { return E_UNEXPECTED; }
    bool MissingModeIsMeasured() const override { return true; }
    void Report(int line) const override;
};
