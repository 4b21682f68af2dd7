#include "KyrDrwDimDimensionMdl.h"

#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// A break-gap read that does not apply: the dimension is no distance, or it drives its geometry.
constexpr HRESULT kBreakGapNotApplicable = 0x40201;
}  // namespace

HRESULT KyrDrwDimDimensionMdl::GetAddBreakGap(int& flag) {
    flag = 0;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    const HRESULT status = dimension->GetDimType() == 0 ? S_OK : kBreakGapNotApplicable;
    unsigned char driving = 0;
    dimension->IsDriving(driving);
    if (driving) return kBreakGapNotApplicable;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("AddBreakGap"));
    if (key) flag = access->GetInteger(key);
    return status;
}
HRESULT KyrDrwDimDimensionMdl::SetAddBreakGap(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetBreakMode(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetBreakMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetBreakGap(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetBreakGap(double) { return E_NOTIMPL; }
