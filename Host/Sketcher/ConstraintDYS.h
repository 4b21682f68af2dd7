// A dimensional constraint feature of the constraint modeler (late type and class "ConstraintDYS"): a feature that
// answers KyrIDimCst with its neutral values. A part's length or angle constraint is one.
#pragma once
#include "KyrIDimCst.h"
#include "KyrSpecObject.h"

class ConstraintDYS : public KyrSpecObject, public KyrIDimCst {
    KyrDeclareClass;

public:
    explicit ConstraintDYS(const char* name) : KyrSpecObject("ConstraintDYS", name) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
};
