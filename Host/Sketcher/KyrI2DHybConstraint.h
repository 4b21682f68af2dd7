// A hybrid 2D constraint: a constraint on 2D geometry that the sketch solver drives with 3D references. The
// operations keep the interface's slot order; each answers E_NOTIMPL unless an implementation overrides it.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DHybConstraint;

class KyrI2DHybConstraint : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1. The hybrid type code: 2 angle, 10 length, 4 radius or diameter, 1 any other.
    virtual HRESULT GetHybridType(int* type) {
        (void)type;
        return E_NOTIMPL;
    }
    // 2. The geometry of elements 1, 2 and 3, one list each (the 2D geometry the solver sees).
    virtual HRESULT GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                        KyrListValKyrBaseUnknown_var& third) {
        (void)first, (void)second, (void)third;
        return E_NOTIMPL;
    }
    // 3. Hands the constraint to the sketch solver as an equation.
    virtual HRESULT AddConstraint() { return E_NOTIMPL; }
    // 4. The solver's diagnosis of the constraint, appended to the list.
    virtual HRESULT Analyse(KyrRawCollint& diagnoses) {
        (void)diagnoses;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrI2DHybConstraint> KyrI2DHybConstraint_var;

// What a hybrid constraint that is a constraint of the constraint modeler answers by default: the hybrid code of
// its type (7 -> 2, 6 -> 10, 13 -> 4, others 1) and its elements 1 to 3, one in each list.
class KyrICst;
int KyrHybridTypeOfCstType(int type);
void KyrHybridGeometriesOfCst(KyrICst& constraint, KyrListValKyrBaseUnknown_var& first,
                              KyrListValKyrBaseUnknown_var& second, KyrListValKyrBaseUnknown_var& third);

extern const KyrIID IID_KyrI2DHybConstraintExtends;

// The hybrid constraint's further operation: taking it back from the solver.
class KyrI2DHybConstraintExtends : public KyrI2DHybConstraint {
    KyrDeclareInterface;

public:
    // 5. The constraint is no equation of the solver any more.
    virtual HRESULT RemoveConstraint() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrI2DHybConstraintExtends> KyrI2DHybConstraintExtends_var;
