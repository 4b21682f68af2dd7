#include "ConstraintDYS.h"

#include "KyrI2DHybConstraint.h"

KyrImplementClass(ConstraintDYS, Implementation, KyrMfCst, KyrNull);

void* ConstraintDYS::QueryOwnInterface(const KyrIID& iid) {
    if (_hybrid && iid == IID_KyrI2DHybConstraint) return static_cast<KyrI2DHybConstraint*>(this);
    return KyrMfCst::QueryOwnInterface(iid);
}

HRESULT ConstraintDYS::GetHybridType(int* type) {
    if (!type) return E_INVALIDARG;
    const int code = GetCstType();
    *type = code == 7 ? 2 : code == 6 ? 10 : code == 13 ? 4 : 1;
    return S_OK;
}

HRESULT ConstraintDYS::GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                           KyrListValKyrBaseUnknown_var& third) {
    KyrListValKyrBaseUnknown_var* lists[3] = {&first, &second, &third};
    for (int index = 1; index <= 3; ++index)
        if (KyrBaseUnknown_var element = GetCstElement(index)) lists[index - 1]->Append(element);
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
