#include "KyrDrwExtITextProperties.h"

KyrImplementClass(KyrDrwExtITextProperties, CacheExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDrwExtITextProperties::GetScaleMode(int& mode) {
    mode = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetScaleMode(int) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetFontSize(double& size) {
    size = 3.5;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetFontSize(double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetLineSpacing(double& spacing) {
    spacing = 0.0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetLineSpacing(double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::IsWrapped(int& mode) {
    mode = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetWrappingWidth(double& width) {
    width = 0.0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetWrappingWidth(int, double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetUnderline(KyrBoolean& underline) {
    underline = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetOverline(KyrBoolean& overline) {
    overline = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    strikeThru = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetJustification(int& justification) {
    justification = 0;
    return S_OK;
}
