#include "KyrEDimensionICst.h"

#include "KyrCstModes.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimension.h"

KyrImplementExtension(KyrEDimensionICst, CacheExtension, KyrBaseUnknown, "AnnDimension");

KyrICst_var KyrEDimensionICst::DataSetCst() {
    KyrIAnnDimension_var dimension(GetImpl());
    if (!dimension) return nullptr;
    KyrBaseUnknown_var holder;
    dimension->GetDataSetHolder(holder);
    KyrIAnnDataSetHolder_var asHolder(holder.get());
    if (!asHolder) return nullptr;
    KyrBaseUnknown_var dataSet;
    asHolder->GetDataSet(dataSet);
    return KyrICst_var(dataSet.get());
}

int KyrEDimensionICst::GetCstType() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstType() : 0;
}

KyrUnicodeString KyrEDimensionICst::GetCstAttribute(const KyrUnicodeString& name) {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstAttribute(name) : KyrUnicodeString();
}

double KyrEDimensionICst::ReadCstValue() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->ReadCstValue() : -1.0;
}

void KyrEDimensionICst::SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int flag) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstAttribute(name, text, flag);
}

void KyrEDimensionICst::SetCstRealAttribute(const KyrUnicodeString& name, double value, int flag) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstRealAttribute(name, value, flag);
}

KyrUnicodeString KyrEDimensionICst::GetCstMode() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstMode() : CstMode_ERROR;
}

void KyrEDimensionICst::SetCstMode(KyrUnicodeString mode) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstMode(mode);
}

KyrBaseUnknown_var KyrEDimensionICst::GetCstElement(int index) {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstElement(index) : nullptr;
}

void KyrEDimensionICst::GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) {
    if (KyrICst_var cst = DataSetCst()) cst->GetCstElements(e1, e2, e3);
}

HRESULT KyrEDimensionICst::SetCstElement(int index, KyrBaseUnknown* element) {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->SetCstElement(index, element) : E_FAIL;
}

KyrListValKyrBaseUnknown_var KyrEDimensionICst::GetValues() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetValues() : KyrListValKyrBaseUnknown_var();
}

double KyrEDimensionICst::GetCstValue(int index) {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstValue(index) : -1.0;
}

void KyrEDimensionICst::SetCstValueParameter(int index, KyrIPnxParm_var parameter) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstValueParameter(index, parameter);
}

void KyrEDimensionICst::SetCstParameter(KyrIPnxParm_var parameter) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstParameter(parameter);
}

void KyrEDimensionICst::SetCstValue(int index, double value) {
    if (KyrICst_var cst = DataSetCst()) cst->SetCstValue(index, value);
}

int KyrEDimensionICst::GetCstLevel() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetCstLevel() : 0;
}

void KyrEDimensionICst::SetAngleSector(int sector) {
    if (KyrICst_var cst = DataSetCst()) cst->SetAngleSector(sector);
}

int KyrEDimensionICst::GetAngleSector() {
    KyrICst_var cst = DataSetCst();
    return cst ? cst->GetAngleSector() : 0;
}
