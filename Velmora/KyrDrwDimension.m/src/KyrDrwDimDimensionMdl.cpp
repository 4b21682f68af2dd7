#include "KyrDrwDimDimensionMdl.h"

#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrDrwDimDimensionMdl, DataExtension, KyrBaseUnknown, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// An integer of the attribute model read into a preset; a missing model or a failed read fails an internal
// check and answers the preset.
int ReadInt(KyrDrwDimDimensionMdl* self, HRESULT (KyrIAnnDimensionModel::*read)(int&), int preset) {
    KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimensionMdl*>(self));
    if (!KyrCheckPointer(model.get(), "")) return preset;
    int value = preset;
    if (!KyrCheckBool(SUCCEEDED(((*model).*read)(value)), "")) return preset;
    return value;
}
}  // namespace

KyrDrwDimDimensionMdl::KyrDrwDimDimensionMdl() = default;
KyrDrwDimDimensionMdl::~KyrDrwDimDimensionMdl() = default;

int KyrDrwDimDimensionMdl::GetCreationType() {
    const int type = ReadInt(this, &KyrIAnnDimensionModel::GetCreationType, 10);
    return (type >= 0 && type <= 9 && type != 4) ? type : 10;
}
int KyrDrwDimDimensionMdl::HasImpossibleUpdateColor(int*) { return 0; }
int KyrDrwDimDimensionMdl::GetValueSide() { return 1; }
int KyrDrwDimDimensionMdl::GetPositioningMode() { return 0; }
HRESULT KyrDrwDimDimensionMdl::GetExtLinesVisibility(int& left, int& right) {
    left = right = 0;
    return E_NOTIMPL;
}
int KyrDrwDimDimensionMdl::IsExtLine3D() { return 0; }
int KyrDrwDimDimensionMdl::GetDimStyleVersion() {
    return ReadInt(this, &KyrIAnnDimensionModel::GetVersion, 1);
}
int KyrDrwDimDimensionMdl::IsDimensionNull() { return 0; }
int KyrDrwDimDimensionMdl::GetGeometricAngleMode() { return 0; }
int KyrDrwDimDimensionMdl::GetMultiTolStatus() { return _multiTolStatus; }
HRESULT KyrDrwDimDimensionMdl::GetLimitingElements(KyrListValKyrBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetAngleSector(int& sector) {
    sector = 0;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector();
    if (access->IsValuated(key)) {
        sector = access->GetInteger(key);
        return S_OK;
    }
    // Without a stored sector, the one of the dimensional constraint.
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown* holder = nullptr;
    if (SUCCEEDED(dimension->GetConstraintOrParameter(holder))) {
        KyrBaseUnknown_var held = KyrAdopt(holder);
        if (KyrIAnnDimConstraintGeomHandler_var handler{held.get()}) sector = handler->GetConstraintAngleSector();
    }
    return S_OK;
}
HRESULT KyrDrwDimDimensionMdl::GetMeasuringRepresentationModes(int&, int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetDirection(int&, int&, KyrBaseUnknown_var&, double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetDirection(int&, int&, double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetLgcDimension(KyrILgcDimension_var&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::ApplyBuildFlag() { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetBuildFlag(int* flag) {
    if (!flag) return E_INVALIDARG;
    *flag = _buildFlag;
    return S_OK;
}
