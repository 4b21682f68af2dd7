#include "KyrDrwDimBuildServices.h"

#include "KyrDrwDimDimensionMdl.h"

HRESULT KyrDrwDimDimensionMdl::GetBuildConfiguration(KyrBaseUnknown*, int, int* value) {
    if (value) *value = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetBuildConfiguration(KyrBaseUnknown*, int, unsigned int) { return E_NOTIMPL; }
HRESULT KyrDrwDimBuildServices::RecoverAngleSector(KyrIDrwDimDimensionMdl*) { return E_NOTIMPL; }
