#include "KyrDrwDimDimensionMdl.h"

#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");
}  // namespace

void KyrDrwDimDimensionMdl::SetCreationType(int) {}
HRESULT KyrDrwDimDimensionMdl::Rebuild() { return E_NOTIMPL; }
void KyrDrwDimDimensionMdl::SetValueSide(unsigned char) {}
HRESULT KyrDrwDimDimensionMdl::SetPositioningMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetExtLinesVisibility(unsigned char, unsigned char) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetExtLine3DFlag(unsigned char) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetDimensionNullFlag(unsigned char) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetGeometricAngleMode(int) { return E_NOTIMPL; }
void KyrDrwDimDimensionMdl::SetMultiTolStatus(int status) { _multiTolStatus = status; }
HRESULT KyrDrwDimDimensionMdl::SetLimitingElements(KyrListValKyrBaseUnknown_var&, int) { return E_NOTIMPL; }
// Records the settled angle sector first, whatever the sector, then stores a sector of -1 to 7.
HRESULT KyrDrwDimDimensionMdl::SetAngleSector(int sector) {
    SetBuildConfiguration(static_cast<KyrIDrwDimDimensionMdl*>(this), 1, 1);
    if (!KyrCheckBool(sector >= -1 && sector <= 7, "")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(), sector);
    return S_OK;
}
HRESULT KyrDrwDimDimensionMdl::SetMeasuringRepresentationModes(int, int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetDirection(int, int, KyrBaseUnknown_var, double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetDirection(int, int, double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SwapRadDiam() { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetBuildFlag(int flag) {
    _buildFlag = flag;
    return S_OK;
}
