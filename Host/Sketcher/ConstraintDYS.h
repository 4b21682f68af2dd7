// A dimensional constraint feature of the constraint modeler (late type and class "ConstraintDYS"): a part's
// length or angle constraint, or a hybrid 2D constraint of a view. Its value parameter holds millimetres and
// radians.
#pragma once
#include "KyrI2DHybConstraint.h"
#include "KyrMfCst.h"

class ConstraintDYS : public KyrMfCst, public KyrI2DHybConstraint {
    KyrDeclareClass;

public:
    explicit ConstraintDYS(const char* name, int type = 0) : KyrMfCst("ConstraintDYS", name, type, 1.0) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    // A hybrid 2D constraint of a view (made by the view's constraint factory) answers KyrI2DHybConstraint.
    void SetHybrid(bool hybrid) { _hybrid = hybrid; }

    // KyrI2DHybConstraint: its type as a hybrid code (7 -> 2, 6 -> 10, 13 -> 4, others 1), its elements one in
    // each list; being a constraint feature it is an equation of the solver while driving, so AddConstraint only
    // marks it changed; Analyse gives its diagnosis.
    HRESULT GetHybridType(int* type) override;
    HRESULT GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                KyrListValKyrBaseUnknown_var& third) override;
    HRESULT AddConstraint() override;
    HRESULT Analyse(KyrRawCollint& diagnoses) override;

private:
    bool _hybrid = false;
};
