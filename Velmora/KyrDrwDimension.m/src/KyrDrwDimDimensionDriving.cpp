#include "KyrDrwDimDimension.h"

#include "KyrIAnnDimConstraintGeomHandler.h"

HRESULT KyrDrwDimDimension::GetConstraintOrParameter(KyrBaseUnknown*&) { return E_NOTIMPL; }
unsigned char KyrDrwDimDimension::CanBeDriving() { return 0; }
HRESULT KyrDrwDimDimension::SetDriving(unsigned char) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::IsDriving(unsigned char& driving) {
    driving = 0;
    KyrIAnnDimConstraintGeomHandler_var handler(static_cast<KyrIDrwDimDimension*>(this));
    if (handler) {
        int mode = 0;
        handler->GetConstraintMode(mode);
        if (mode == 2) driving = 1;
    }
    return S_OK;
}
HRESULT KyrDrwDimDimension::SetDrivingValue(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::GetDrivingValue(double& value) {
    value = 0.0;
    return E_NOTIMPL;
}
unsigned char KyrDrwDimDimension::IsLinkTargetResolvable(const KyrISpecObject_var&, KyrISpecAttrKey*) { return 0; }
void KyrDrwDimDimension::ResolveShapeConnector(KyrBaseUnknown*&) {}
