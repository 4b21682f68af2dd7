// A 2D constraint of a view's sketch (late type and class "ConstraintDRW"), answering KyrI2DConstraint beside
// the constraint interfaces. Its value parameter holds metres and radians.
#pragma once
#include "KyrI2DConstraint.h"
#include "KyrMfCst.h"

class ConstraintDRW : public KyrMfCst, public KyrI2DConstraint {
    KyrDeclareClass;

public:
    explicit ConstraintDRW(const char* name, int type = 0) : KyrMfCst("ConstraintDRW", name, type, 1000.0) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
};
