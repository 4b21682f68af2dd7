#include "KyrScriptedCell.h"

KyrImplementClass(KyrScriptedCell, Implementation, KyrBaseUnknown, KyrNull);

void* KyrScriptedCell::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrCell) return static_cast<KyrCell*>(this);
    if (iid == IID_KyrVertex) return _dimension == 0 ? static_cast<KyrVertex*>(this) : nullptr;
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrScriptedCell::GetPoint(KyrMathPoint& point) {
    point = _hasPoint ? _point : KyrMathPoint();
    return _hasPoint ? S_OK : S_FALSE;
}
