#include "KyrDrwDimDimensionMdl.h"

HRESULT KyrDrwDimDimensionMdl::GetAddBreakGap(int& flag) {
    flag = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionMdl::SetAddBreakGap(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetBreakMode(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetBreakMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetBreakGap(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetBreakGap(double) { return E_NOTIMPL; }
