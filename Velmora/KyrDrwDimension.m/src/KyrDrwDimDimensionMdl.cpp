#include "KyrDrwDimDimensionMdl.h"

#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"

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
int KyrDrwDimDimensionMdl::HasImpossibleUpdateColor(int*) {
    return 0;
}
// A dimension without a stored value side gets side 2 on its first read, so that later reads agree.
int KyrDrwDimDimensionMdl::GetValueSide() {
    KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(model.get(), "")) return 1;
    unsigned char side = 1;
    const HRESULT read = model->GetValueSide(side);
    if (!KyrCheckBool(SUCCEEDED(read), "")) return 1;
    if (read == S_OK) return side;
    SetValueSide(2);
    return 2;
}
int KyrDrwDimDimensionMdl::GetPositioningMode() {
    return 0;
}
HRESULT KyrDrwDimDimensionMdl::GetExtLinesVisibility(int& left, int& right) {
    left = right = 0;
    return E_NOTIMPL;
}
int KyrDrwDimDimensionMdl::IsExtLine3D() {
    return 0;
}
int KyrDrwDimDimensionMdl::GetDimStyleVersion() {
    return ReadInt(this, &KyrIAnnDimensionModel::GetVersion, 1);
}
int KyrDrwDimDimensionMdl::IsDimensionNull() {
    return 0;
}
int KyrDrwDimDimensionMdl::GetGeometricAngleMode() {
    return 0;
}
int KyrDrwDimDimensionMdl::GetMultiTolStatus() {
    return _multiTolStatus;
}
HRESULT KyrDrwDimDimensionMdl::GetLimitingElements(KyrListValKyrBaseUnknown_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetAngleSector(int& sector) {
    sector = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetMeasuringRepresentationModes(int&, int&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetDirection(int&, int&, KyrBaseUnknown_var&, double&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetDirection(int&, int&, double*) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetLgcDimension(KyrILgcDimension_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::ApplyBuildFlag() {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::GetBuildFlag(int* flag) {
    if (!flag) return E_INVALIDARG;
    *flag = _buildFlag;
    return S_OK;
}
