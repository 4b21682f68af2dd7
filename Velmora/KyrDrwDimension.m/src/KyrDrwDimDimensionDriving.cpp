#include "KyrDrwDimDimension.h"

#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrISpecObject.h"

// The constraint linked from DimInst's Constraint, with the caller's reference; E_FAIL when there is none. The
// output must be null on entry.
HRESULT KyrDrwDimDimension::GetConstraintOrParameter(KyrBaseUnknown*& holder) {
    if (holder) return E_UNEXPECTED;
    KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (!model) return E_FAIL;
    KyrISpecObject* link = nullptr;
    if (FAILED(model->GetConstraint(link)) || !link) return E_FAIL;
    holder = link;
    return S_OK;
}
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
