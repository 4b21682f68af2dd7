/*
 * Gives typed access to the constraint behind a handler object: its mode, elements, attributes and
 * value parameters. The methods ask the object from GetImpl() afresh, through Cst() for the
 * general constraint interface or DimCst() for the dimensional one, so no constraint is kept
 * between calls. A missing interface becomes an error status, a neutral value such as null, 0 or
 * an empty string, or a setter that does nothing.
 */
#include "KyrCstGeomHandlerBase.h"

#include "KyrCstModes.h"

KyrICst_var KyrCstGeomHandlerBase::Cst(bool report) {
    KyrICst_var cst(GetImpl());
    if (!cst && report) Report(__LINE__);
    return cst;
}

KyrIDimCst_var KyrCstGeomHandlerBase::DimCst() {
    KyrIDimCst_var cst(GetImpl());
    if (!cst) Report(__LINE__);
    return cst;
}

// When MissingModeIsMeasured() holds, a missing constraint is a normal case: it goes unreported
// and reads as mode 1. Otherwise it is an error and mode stays untouched.
HRESULT KyrCstGeomHandlerBase::GetConstraintMode(int& mode) {
    KyrICst_var cst = Cst(!MissingModeIsMeasured());
    if (!cst) {
        if (!MissingModeIsMeasured()) return E_UNEXPECTED;
        mode = 1;
        return S_OK;
    }
    mode = cst->GetCstMode() == KyrCstVal_Mode_Constrained ? 2 : 1;
    return S_OK;
}

HRESULT KyrCstGeomHandlerBase::SetConstraintMode(int mode) {
    KyrICst_var cst = Cst();
    if (!cst) return E_UNEXPECTED;
    // Values other than 2 select the measured mode; a 0 or a 3 is not refused.
    cst->SetCstMode(mode == 2 ? KyrCstVal_Mode_Constrained : KyrCstVal_Mode_Measured);
    return S_OK;
}

HRESULT KyrCstGeomHandlerBase::GetNbConstrainedElements(int& count) {
    KyrICst_var cst = Cst();
    if (!cst) return MissingStatus();
    count = 0;
    // Element slots run from 1 to 3; with slots 1 and 3 filled the count is 2.
    for (int i = 1; i <= 3; ++i)
        if (cst->GetCstElement(i)) ++count;
    return S_OK;
}

KyrBaseUnknown* KyrCstGeomHandlerBase::GetConstrainedElement(int index) {
    KyrICst_var cst = Cst();
    if (!cst) return nullptr;
    KyrBaseUnknown_var element = cst->GetCstElement(index);
    KyrBaseUnknown* answer = element.get();
    // The local handler drops its reference on return, so the caller gets one of its own and must
    // release it.
    if (answer) answer->AddRef();
    return answer;
}

HRESULT KyrCstGeomHandlerBase::SetConstrainedElement(int index, KyrBaseUnknown* element) {
    KyrICst_var cst = Cst();
    if (!cst) return MissingStatus();
    return cst->SetCstElement(index, element);
}

int KyrCstGeomHandlerBase::GetConstraintType() {
    KyrICst_var cst = Cst();
    if (!cst) return static_cast<int>(MissingStatus());
    return cst->GetCstType();
}

KyrIPnxParm_var KyrCstGeomHandlerBase::GetConstraintValueParameter() {
    KyrIDimCst_var cst = DimCst();
    return cst ? cst->GetValueParameter() : nullptr;
}

KyrBaseUnknown** KyrCstGeomHandlerBase::ListConstraintValueParameters(int& count) {
    KyrIDimCst_var cst = DimCst();
    if (!cst) return nullptr;
    int listed = 0;
    KyrBaseUnknown_var* parameters = cst->ListValueParameters(listed);
    if (!parameters) return nullptr;
    // An empty list still gets a one-slot array, so null is kept for failure and count 0 for no
    // parameters.
    auto** answer = new KyrBaseUnknown*[listed > 0 ? listed : 1];
    for (int i = 0; i < listed; ++i) {
        answer[i] = parameters[i].get();
        // The reference is taken before delete[] destroys the handlers and drops theirs; the
        // caller releases the entries and frees the array.
        if (answer[i]) answer[i]->AddRef();
    }
    delete[] parameters;
    count = listed;
    return answer;
}

unsigned char KyrCstGeomHandlerBase::GetConstraintBoolean() {
    KyrIDimCst_var cst = DimCst();
    // A missing constraint reads as 0, just like a false value.
    return cst && cst->GetDimCstBoolean() ? 1 : 0;
}

HRESULT KyrCstGeomHandlerBase::SetConstraintItem(KyrBaseUnknown* element, int item) {
    KyrIDimCst_var cst = DimCst();
    if (!cst) return E_UNEXPECTED;
    return cst->SetDimCstItem(element, item);
}

KyrString KyrCstGeomHandlerBase::GetConstraintAttribute(const KyrString& name) {
    KyrICst_var cst = Cst();
    if (!cst) return KyrString();
    return KyrString(cst->GetCstAttribute(KyrUnicodeString(name)).ConvertToChar());
}

void KyrCstGeomHandlerBase::SetConstraintAttribute(const KyrString& name, const KyrString& text) {
    KyrICst_var cst = Cst();
    if (cst) cst->SetCstAttribute(KyrUnicodeString(name), KyrUnicodeString(text), 1);
}

void KyrCstGeomHandlerBase::SetConstraintValue(int index, double value) {
    KyrICst_var cst = Cst();
    if (cst) cst->SetCstValue(index, value);
}

void KyrCstGeomHandlerBase::SetConstraintInteger(int value) {
    KyrIDimCst_var cst = DimCst();
    if (cst) cst->SetDimCstInteger(value);
}

int KyrCstGeomHandlerBase::GetConstraintAngleSector() {
    KyrIDimCst_var cst = DimCst();
    return cst ? cst->GetDimCstAngleSector() : 0;
}

HRESULT KyrCstGeomHandlerBase::GetConstraintCodedInteger(int& value, int code) {
    KyrIDimCst_var cst = DimCst();
    if (!cst) return E_UNEXPECTED;
    value = cst->GetDimCstInteger(code);
    return S_OK;
}
