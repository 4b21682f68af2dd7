#include "KyrDrwDimDimensionMdl.h"

#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");
}  // namespace

void KyrDrwDimDimensionMdl::SetCreationType(int) {}
HRESULT KyrDrwDimDimensionMdl::Rebuild() {
    return E_NOTIMPL;
}
void KyrDrwDimDimensionMdl::SetValueSide(unsigned char side) {
    KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(model.get(), "")) return;
    KyrCheckBool(SUCCEEDED(model->SetValueSide(side)), "");
}
HRESULT KyrDrwDimDimensionMdl::SetPositioningMode(int) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetExtLinesVisibility(unsigned char, unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetExtLine3DFlag(unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetDimensionNullFlag(unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetGeometricAngleMode(int) {
    return E_NOTIMPL;
}
void KyrDrwDimDimensionMdl::SetMultiTolStatus(int status) {
    _multiTolStatus = status;
}
HRESULT KyrDrwDimDimensionMdl::SetLimitingElements(KyrListValKyrBaseUnknown_var&, int) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetAngleSector(int) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetMeasuringRepresentationModes(int, int) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetDirection(int, int, KyrBaseUnknown_var, double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetDirection(int, int, double*) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SwapRadDiam() {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetBuildFlag(int flag) {
    _buildFlag = flag;
    return S_OK;
}
