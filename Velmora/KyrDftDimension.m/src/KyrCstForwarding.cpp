/*
 * Implements the constraint interface by passing each call to another constraint, looked up afresh
 * on every call. Reads go through Target and writes through GuardedTarget, so a change to the
 * conditions for writing belongs in the latter. When the lookup gives null, reads answer a neutral
 * value (0, an empty list or text, null, -1.0 or the error mode) and writes do nothing.
 * SetCstElement is the one write that reports this, with E_FAIL.
 */
#include "KyrCstForwarding.h"

#include "KyrCstModes.h"
#include "KyrError.h"

int KyrCstForwarding::GetCstType() {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstType() : 0;
}

KyrListValKyrBaseUnknown_var KyrCstForwarding::GetCstList() {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstList() : KyrListValKyrBaseUnknown_var();
}

KyrUnicodeString KyrCstForwarding::GetCstAttribute(const KyrUnicodeString& name) {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstAttribute(name) : KyrUnicodeString();
}

double KyrCstForwarding::ReadCstValue() {
    KyrICst_var cst = Target();
    if (!cst) return -1.0;
    // A KyrError thrown while reading becomes -1.0, the same answer as for no target. The handler
    // releases the caught error, as nothing else will. GetCstValue has no such handler, so an
    // error thrown there reaches its caller.
    try {
        return cst->ReadCstValue();
    } catch (KyrError* error) {
        if (error) error->Release();
        return -1.0;
    }
}

void KyrCstForwarding::SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int flag) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstAttribute(name, text, flag);
}

void KyrCstForwarding::SetCstRealAttribute(const KyrUnicodeString& name, double value, int flag) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstRealAttribute(name, value, flag);
}

KyrUnicodeString KyrCstForwarding::GetCstMode() {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstMode() : CstMode_ERROR;
}

void KyrCstForwarding::SetCstMode(KyrUnicodeString mode) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstMode(mode);
}

KyrBaseUnknown_var KyrCstForwarding::GetCstElement(int index) {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstElement(index) : nullptr;
}

void KyrCstForwarding::GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) {
    KyrICst_var cst = Target();
    // Leaves the three arguments as they were, so a caller should pass them in null to recognise
    // this case.
    if (!cst) return;
    e1 = cst->GetCstElement(1);
    e2 = cst->GetCstElement(2);
    e3 = cst->GetCstElement(3);
}

HRESULT KyrCstForwarding::SetCstElement(int index, KyrBaseUnknown* element) {
    KyrICst_var cst = GuardedTarget();
    return cst ? cst->SetCstElement(index, element) : E_FAIL;
}

KyrListValKyrBaseUnknown_var KyrCstForwarding::GetValues() {
    KyrICst_var cst = Target();
    return cst ? cst->GetValues() : KyrListValKyrBaseUnknown_var();
}

double KyrCstForwarding::GetCstValue(int index) {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstValue(index) : -1.0;
}

void KyrCstForwarding::SetCstValueParameter(int index, KyrIPnxParm_var parameter) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstValueParameter(index, parameter);
}

void KyrCstForwarding::SetCstParameter(KyrIPnxParm_var parameter) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstParameter(parameter);
}

void KyrCstForwarding::SetCstValue(int index, double value) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetCstValue(index, value);
}

int KyrCstForwarding::GetCstLevel() {
    KyrICst_var cst = Target();
    return cst ? cst->GetCstLevel() : 0;
}

void KyrCstForwarding::SetAngleSector(int sector) {
    if (KyrICst_var cst = GuardedTarget()) cst->SetAngleSector(sector);
}

int KyrCstForwarding::GetAngleSector() {
    KyrICst_var cst = Target();
    return cst ? cst->GetAngleSector() : 0;
}
