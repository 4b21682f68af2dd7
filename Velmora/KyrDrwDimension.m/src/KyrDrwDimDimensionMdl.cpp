#include "KyrDrwDimDimensionMdl.h"

KyrImplementClass(KyrDrwDimDimensionMdl, DataExtension, KyrBaseUnknown, DrwDimension);

KyrDrwDimDimensionMdl::KyrDrwDimDimensionMdl() = default;
KyrDrwDimDimensionMdl::~KyrDrwDimDimensionMdl() = default;

int KyrDrwDimDimensionMdl::GetCreationType() { return 10; }
int KyrDrwDimDimensionMdl::HasImpossibleUpdateColor(int*) { return 0; }
int KyrDrwDimDimensionMdl::GetValueSide() { return 1; }
int KyrDrwDimDimensionMdl::GetPositioningMode() { return 0; }
HRESULT KyrDrwDimDimensionMdl::GetExtLinesVisibility(int& left, int& right) {
    left = right = 0;
    return E_NOTIMPL;
}
int KyrDrwDimDimensionMdl::IsExtLine3D() { return 0; }
int KyrDrwDimDimensionMdl::GetDimStyleVersion() { return 1; }
int KyrDrwDimDimensionMdl::IsDimensionNull() { return 0; }
int KyrDrwDimDimensionMdl::GetGeometricAngleMode() { return 0; }
int KyrDrwDimDimensionMdl::GetMultiTolStatus() { return _multiTolStatus; }
HRESULT KyrDrwDimDimensionMdl::GetLimitingElements(KyrListValKyrBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetAngleSector(int& sector) {
    sector = 0;
    return E_NOTIMPL;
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
