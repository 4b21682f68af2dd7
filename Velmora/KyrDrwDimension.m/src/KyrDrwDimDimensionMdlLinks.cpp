#include "KyrDrwDimDimensionMdl.h"

HRESULT KyrDrwDimDimensionMdl::GetGenDimInfo(KyrIDftGenDimInfo*& info) {
    info = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetGenDimInfo(KyrIDftGenDimInfo*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetStringValue(KyrUnicodeString) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetStringValue(KyrUnicodeString&) { return E_NOTIMPL; }
