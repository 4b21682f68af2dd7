#include "KyrDrwBreakViewStandIn.h"

KyrImplementClass(KyrDrwBreakViewStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDrwBreakViewStandIn::KyrDrwBreakViewStandIn() : KyrSpecObject("DrwBreakView", "DrwBreakView") {}

void* KyrDrwBreakViewStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwBreakView) return static_cast<KyrIDrwBreakView*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwBreakViewStandIn::GetBreak(int index, KyrMathPoint2D& first, KyrMathPoint2D& second, double& firstOffset,
                                         double& secondOffset) {
    if (index < 0 || index >= GetBreakCount()) return E_INVALIDARG;
    double before = 0.0;
    for (int i = 0; i < index; ++i) before += _bands[i].shift;
    const Band& band = _bands[index];
    first = KyrMathPoint2D(band.x1, 0.0);
    second = KyrMathPoint2D(band.x2, 0.0);
    firstOffset = -before;
    secondOffset = -before - band.shift;
    return S_OK;
}
