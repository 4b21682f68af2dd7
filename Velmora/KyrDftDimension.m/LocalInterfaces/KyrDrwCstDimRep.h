// The dimension representation of a 2D constraint ("ConstraintDRW", "ConstraintDYS"): the dimension the constraint
// stands for, recomputed by the adapter from the constraint's constrained elements in the plane of the view that
// owns the constraint. It adds no state: the constraint, its view and its handler are read afresh on every call.
#pragma once
#include "KyrDrwDimRepAdapter.h"
#include "KyrISpecObject.h"

class KyrDrwCstDimRep : public KyrDrwDimRepAdapter {
    KyrDeclareClass;

public:
    // The constraint as a linkable object; S_OK in every case.
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override;
    // The parents the dimension expert's toolbox makes from the constraint's handler; E_UNEXPECTED (reported)
    // without a view, count and parents untouched.
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override;

protected:
    // The plane of the constraint's view; E_FAIL, silently and plane untouched, without a view.
    HRESULT GetSupportPlane(KyrMathPlane& plane) override;
    HRESULT ComputeMoveData() override;
    HRESULT AdjustDescription(KyrAnnDescription& description) override;
    // True when one of the parents the constraint type expects is frozen (availability 4).
    bool IsAFrozenDim() override;
    // After an offset distance measured in true length: both parents' associativity stored on the constraint.
    HRESULT SetAssociativityPos(KyrDrwDimType type, KyrAnnExpert* expert) override;

private:
    // The constraint's father when it is a view, else its grandfather when that is one; null otherwise.
    KyrISpecObject_var GetConstraintView();
};
