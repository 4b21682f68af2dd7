#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"

namespace {
using KyrDrwDimDimensionMdlParts::Self;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

constexpr const char* kAddBreakGap = "AddBreakGap";
// A break-gap read that does not apply: the dimension is no distance, or it drives its geometry.
constexpr HRESULT kBreakGapNotApplicable = 0x40201;
// What the dimension line is given when break gaps are switched on.
constexpr int kSwitchedBreakMode = 1;
constexpr double kSwitchedBreakGap = 0.2;
// The break gap a dimension answers: none is kept.
constexpr double kNoBreakGap = -0.5;

// Whether "DIMLINE_WITH_BREAK" is defined, read once per process.
bool DimLineWithBreak() {
    static const bool on = KyrDrwDimServices::CheckVariableActivation("DIMLINE_WITH_BREAK") != 0;
    return on;
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::GetAddBreakGap(int& flag) {
    flag = 0;
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    const HRESULT status = dimension->GetDimType() == 0 ? S_OK : kBreakGapNotApplicable;
    unsigned char driving = 0;
    dimension->IsDriving(driving);
    if (driving) return kBreakGapNotApplicable;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kAddBreakGap));
    if (key) flag = access->GetInteger(key);
    return status;
}

HRESULT KyrDrwDimDimensionMdl::SetAddBreakGap(int flag) {
    if (static_cast<unsigned int>(flag) > 1) return E_INVALIDARG;
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    // Only a distance takes a break gap, and a driving one may only lose it.
    if (dimension->GetDimType() != 0) return E_INVALIDARG;
    unsigned char driving = 0;
    dimension->IsDriving(driving);
    if (driving && flag == 1) return E_INVALIDARG;

    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kAddBreakGap));
    if (!key) {
        KyrISpecObject_var feature(Self(this));
        if (!KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
        KyrISpecAttribute_var added = KyrAdopt(feature->AddAttribute(kAddBreakGap, KyrSpecKindInteger, 0));
        if (!KyrCheckPointer(added.get(), "")) return E_UNEXPECTED;
        key = KyrAdopt(access->GetAttrKey(kAddBreakGap));
        if (!KyrCheckPointer(key.get(), "")) return E_UNEXPECTED;
    }
    // An attribute that takes no integer (an older form) keeps what it holds; the refusal is answered.
    const HRESULT written = access->SetInteger(key, flag);
    if (FAILED(written)) return written;

    if (DimLineWithBreak()) {
        SetBreakMode(kSwitchedBreakMode);
        SetBreakGap(kSwitchedBreakGap);
    }
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::GetBreakMode(int&) {
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::SetBreakMode(int mode) {
    return mode == 0 || mode == 1 ? S_OK : E_INVALIDARG;
}

HRESULT KyrDrwDimDimensionMdl::GetBreakGap(double& gap) {
    gap = kNoBreakGap;
    return S_FALSE;
}

HRESULT KyrDrwDimDimensionMdl::SetBreakGap(double) {
    return S_OK;
}
