/*
 * Answers the hybrid constraint interface from the constraint's own type, elements and diagnosis,
 * read at each call, so no second copy is kept here.
 */
#include "ConstraintDYS.h"

#include "KyrI2DHybConstraint.h"

KyrImplementClass(ConstraintDYS, Implementation, KyrMfCst, KyrNull);

void* ConstraintDYS::QueryOwnInterface(const KyrIID& iid) {
    // Unless SetHybrid(true) was called, the query falls through to KyrMfCst, although the C++
    // base is present either way.
    if (_hybrid && iid == IID_KyrI2DHybConstraint) return static_cast<KyrI2DHybConstraint*>(this);
    return KyrMfCst::QueryOwnInterface(iid);
}

HRESULT ConstraintDYS::GetHybridType(int* type) {
    if (!type) return E_INVALIDARG;
    *type = KyrHybridTypeOfCstType(GetCstType());
    return S_OK;
}

HRESULT ConstraintDYS::GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                           KyrListValKyrBaseUnknown_var& third) {
    KyrHybridGeometriesOfCst(*this, first, second, third);
    return S_OK;
}

HRESULT ConstraintDYS::AddConstraint() {
    KyrSketchSolver::Changed(*this);
    return S_OK;
}

HRESULT ConstraintDYS::Analyse(KyrRawCollint& diagnoses) {
    diagnoses.Append(GetDiagnosis());
    return S_OK;
}
