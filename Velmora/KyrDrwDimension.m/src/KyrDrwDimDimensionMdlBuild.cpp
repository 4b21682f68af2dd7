// The build of a dimension and the operations that re-place or re-associate it; not available yet.
#include "KyrDrwDimDimensionMdl.h"

void KyrDrwDimDimensionMdl::Move(const double*, int) {}
HRESULT KyrDrwDimDimensionMdl::Build(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::RequestPointBuild() { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::BuildDescriptionCurves(KyrAnnDescription&, int, KyrBaseUnknown*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::TransferToView(KyrBaseUnknown*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::RerouteReference(KyrBaseUnknown*, KyrBaseUnknown*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::ReplaceReferences(KyrListPtrKyrAnnSelection&, int) { return E_NOTIMPL; }
