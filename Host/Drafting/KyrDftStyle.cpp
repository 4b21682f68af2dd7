#include "KyrDftStyle.h"

KyrImplementClass(KyrDftStyle, Implementation, KyrBaseUnknown, KyrNull);

KyrDftStyle::KyrDftStyle(const char* family) : _family(family ? family : "") {}

const KyrDftStyle::Parameter* KyrDftStyle::Find(const char* name, int index, int kind) const {
    if (!name || index != 1) return nullptr;
    auto found = _parameters.find(name);
    if (found == _parameters.end() || found->second.kind != kind) return nullptr;
    return &found->second;
}

HRESULT KyrDftStyle::GetStringParameter(const char* name, int index, KyrUnicodeString& value) {
    const Parameter* parameter = Find(name, index, 1);
    if (!parameter) return E_FAIL;
    value = KyrUnicodeString(parameter->text.c_str());
    return S_OK;
}

HRESULT KyrDftStyle::GetRealParameter(const char* name, int index, double& value) {
    const Parameter* parameter = Find(name, index, 2);
    if (!parameter) return E_FAIL;
    value = parameter->real;
    return S_OK;
}

HRESULT KyrDftStyle::GetIntegerParameter(const char* name, int index, int& value) {
    const Parameter* parameter = Find(name, index, 3);
    if (!parameter) return E_FAIL;
    value = parameter->integer;
    return S_OK;
}

void KyrDftStyle::SetText(const char* name, const char* value) {
    Parameter& parameter = _parameters[name];
    parameter = Parameter();
    parameter.kind = 1;
    parameter.text = value ? value : "";
}

void KyrDftStyle::SetReal(const char* name, double value) {
    Parameter& parameter = _parameters[name];
    parameter = Parameter();
    parameter.kind = 2;
    parameter.real = value;
}

void KyrDftStyle::SetInteger(const char* name, int value) {
    Parameter& parameter = _parameters[name];
    parameter = Parameter();
    parameter.kind = 3;
    parameter.integer = value;
}

void KyrDftStyle::Remove(const char* name) {
    if (name) _parameters.erase(name);
}
