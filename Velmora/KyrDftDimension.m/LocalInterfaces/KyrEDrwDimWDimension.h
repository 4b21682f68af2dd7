// A drafting dimension bound by the constraint modeler to its dimensional constraint: it records the constraint
// as its Constraint link of "DimInst" and takes over the constraint's current value as its measure.
#pragma once
#include "KyrIDimWDimension.h"

class KyrEDrwDimWDimension : public KyrIDimWDimension {
    KyrDeclareClass;

public:
    void SetDimensionalConstraint(KyrBaseUnknown_var constraint) override;
};
