#include "KyrDrwViewDefinitionStandIns.h"

#include "KyrMathConstants.h"

KyrImplementClass(KyrDrwSectionStandIn, Implementation, KyrSpecObject, KyrNull);
KyrImplementClass(KyrDrwDetailStandIn, Implementation, KyrSpecObject, KyrNull);
KyrImplementClass(KyrDrwBreakOutStandIn, Implementation, KyrSpecObject, KyrNull);
KyrImplementClass(KyrDrwBrokenLinesStandIn, Implementation, KyrSpecObject, KyrNull);
KyrImplementClass(KyrDrwProfileLine2D, Implementation, KyrDMLine2D, KyrNull);
KyrImplementClass(KyrDrwProfileCircle2D, Implementation, KyrDMCircle2D, KyrNull);

void* KyrDrwProfileLine2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DLine) return static_cast<KyrI2DLine*>(this);
    if (iid == IID_KyrISketchElement) return static_cast<KyrISketchElement*>(this);
    return KyrDMLine2D::QueryOwnInterface(iid);
}

HRESULT KyrDrwProfileLine2D::GetSketch(const KyrIID&, void** sketch) {
    if (sketch) *sketch = nullptr;
    return E_FAIL;
}

KyrDrwProfileCircle2D::KyrDrwProfileCircle2D(const KyrMathPoint2D& center, double radius)
    : KyrDMCircle2D(center, radius, 0.0, 2.0 * KyrPI) {}

void* KyrDrwProfileCircle2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DCircle) return static_cast<KyrI2DCircle*>(this);
    return KyrDMCircle2D::QueryOwnInterface(iid);
}

KyrDrwSectionStandIn::KyrDrwSectionStandIn() : KyrSpecObject("Section", "Section") {}

void* KyrDrwSectionStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrISection) return static_cast<KyrISection*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwSectionStandIn::GetElementData(KyrBaseUnknown* sketchElement, KyrBaseUnknown_var& data) {
    auto found = _data.find(sketchElement ? sketchElement->GetImpl() : nullptr);
    if (found == _data.end()) return E_FAIL;
    if (SUCCEEDED(found->second.status)) data = found->second.data;
    return found->second.status;
}

void KyrDrwSectionStandIn::SetElementData(KyrBaseUnknown* sketchElement, KyrBaseUnknown* data, HRESULT status) {
    if (sketchElement) _data[sketchElement->GetImpl()] = {KyrBaseUnknown_var(data), status};
}

KyrDrwDetailStandIn::KyrDrwDetailStandIn() : KyrSpecObject("Detail", "Detail") {}

void* KyrDrwDetailStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDetail) return static_cast<KyrIDetail*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwDetailStandIn::GetProfile(KyrListValKyrBaseUnknown_var& elements) {
    for (int i = 1; i <= _profile.Size(); ++i) elements.Append(_profile[i]);
    return S_OK;
}

KyrDrwBreakOutStandIn::KyrDrwBreakOutStandIn() : KyrSpecObject("DrwBreakOut", "DrwBreakOut") {
    DefineAttribute("DrwBreakOutReCompute", KyrSpecKindInteger);
    SetInteger(KyrSpecInternKey("DrwBreakOutReCompute"), 1);
}

void* KyrDrwBreakOutStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftGenBreakOut) return static_cast<KyrIDftGenBreakOut*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwBreakOutStandIn::GetPlanes(KyrMathPlane& first, KyrMathPlane& second) {
    if (!_planesSet) return E_FAIL;
    first = _first;
    second = _second;
    return S_OK;
}

void KyrDrwBreakOutStandIn::SetPlanes(const KyrMathPlane& first, const KyrMathPlane& second) {
    _first = first;
    _second = second;
    _planesSet = true;
}

KyrDrwBrokenLinesStandIn::KyrDrwBrokenLinesStandIn(const KyrListValKyrBaseUnknown_var& first,
                                                   const KyrListValKyrBaseUnknown_var& second, double firstOffset,
                                                   double secondOffset)
    : KyrSpecObject("DrwBrokenLines", "DrwBrokenLines"),
      _first(first),
      _second(second),
      _firstOffset(firstOffset),
      _secondOffset(secondOffset) {}

void* KyrDrwBrokenLinesStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwBrokenLines) return static_cast<KyrIDrwBrokenLines*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwBrokenLinesStandIn::GetLines(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) {
    for (int i = 1; i <= _first.Size(); ++i) first.Append(_first[i]);
    for (int i = 1; i <= _second.Size(); ++i) second.Append(_second[i]);
    return S_OK;
}

HRESULT KyrDrwBrokenLinesStandIn::GetOffsets(double& first, double& second) {
    first = _firstOffset;
    second = _secondOffset;
    return S_OK;
}
