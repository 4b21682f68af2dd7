#include "KyrScriptedCell.h"

KyrImplementClass(KyrScriptedCell, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrScriptedCircle, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrScriptedEllipse, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrScriptedLine, Implementation, KyrBaseUnknown, KyrNull);

void* KyrScriptedCell::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrCell) return static_cast<KyrCell*>(static_cast<KyrVertex*>(this));
    if (iid == IID_KyrVertex) return _dimension == 0 ? static_cast<KyrVertex*>(this) : nullptr;
    if (iid == IID_KyrEdge) return _dimension == 1 ? static_cast<KyrEdge*>(this) : nullptr;
    if (iid == IID_KyrFace) return _dimension == 2 ? static_cast<KyrFace*>(this) : nullptr;
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrScriptedCell::GetPoint(KyrMathPoint& point) {
    point = _hasPoint ? _point : KyrMathPoint();
    return _hasPoint ? S_OK : S_FALSE;
}

HRESULT KyrScriptedCell::GetCurve(KyrBaseUnknown_var& curve) {
    curve = _curve;
    return _curve ? S_OK : E_FAIL;
}

HRESULT KyrScriptedCell::GetSurface(KyrBaseUnknown_var& surface) {
    surface = _dimension == 2 ? _surface : nullptr;
    return surface ? S_OK : E_FAIL;
}

void* KyrScriptedCircle::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrCircle) return static_cast<KyrCircle*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

void* KyrScriptedEllipse::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrEllipse) return static_cast<KyrEllipse*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

void* KyrScriptedLine::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrLine) return static_cast<KyrLine*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
