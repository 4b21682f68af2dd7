#include "KyrPrtThread.h"

const KyrIID IID_KyrIPrtTechResThread = {0x6d1f0d01, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
KyrImplementInterface(KyrIPrtTechResThread, IID_KyrIPrtTechResThread);
const KyrIID IID_KyrIPrtThreadStandard = {0x6d1f0d02, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01}};
KyrImplementInterface(KyrIPrtThreadStandard, IID_KyrIPrtThreadStandard);
const KyrIID IID_KyrIUdfFeature = {0x6d1f0d03, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01}};
KyrImplementInterface(KyrIUdfFeature, IID_KyrIUdfFeature);
const KyrIID IID_KyrIPrtPattern = {0x6d1f0d04, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01}};
KyrImplementInterface(KyrIPrtPattern, IID_KyrIPrtPattern);

HRESULT KyrPrtScriptedFeature::GetThreadFlag(unsigned char& flag) {
    flag = threadFlag;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetThreadDescription(KyrUnicodeString& text) {
    text = description;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetThreadKey(KyrUnicodeString& text) {
    text = key;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::CheckDefinition(int& isDefined) {
    isDefined = defined;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::IsStandardDesignation() {
    return standardDesignation ? S_OK : E_FAIL;
}
HRESULT KyrPrtScriptedFeature::GetDescription(KyrUnicodeString& text) {
    text = description;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetKey(KyrUnicodeString& text) {
    text = key;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetOutputs(KyrListValKyrBaseUnknown_var& list) {
    list = outputs;
    return S_OK;
}
KyrBaseUnknown* KyrPrtScriptedFeature::GetPatternedElement() {
    if (patterned) patterned->AddRef();
    return patterned.get();
}
void* KyrPrtScriptedFeature::QueryOwnInterface(const KyrIID& iid) {
    if (isThreadResult && iid == IID_KyrIPrtTechResThread) return static_cast<KyrIPrtTechResThread*>(this);
    if (isThreadStandard && iid == IID_KyrIPrtThreadStandard) return static_cast<KyrIPrtThreadStandard*>(this);
    if (isUdf && iid == IID_KyrIUdfFeature) return static_cast<KyrIUdfFeature*>(this);
    if (isPattern && iid == IID_KyrIPrtPattern) return static_cast<KyrIPrtPattern*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrBaseUnknown* KyrPrtScriptedFeature::GetThreadParameter() {
    if (parameter) parameter->AddRef();
    return parameter.get();
}
