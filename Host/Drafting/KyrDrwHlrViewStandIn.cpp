#include "KyrDrwHlrViewStandIn.h"

#include "IDMCurve2D.h"

KyrImplementClass(KyrDrwHlrViewStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDrwHlrViewStandIn::KyrDrwHlrViewStandIn() : KyrSpecObject("DrwHlrView", "DrwHlrView") {}

void* KyrDrwHlrViewStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIHlrView) return static_cast<KyrIHlrView*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwHlrViewStandIn::GetRelatedObject(KyrBaseUnknown_var& object) {
    object = _related;
    return _related ? S_OK : E_FAIL;
}

HRESULT KyrDrwHlrViewStandIn::GetGenerativeObject(KyrBaseUnknown_var& object) {
    object = _generative;
    return _generative ? S_OK : E_FAIL;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsBox(KyrMathBox2D& box) {
    KyrMathBox2D items;
    for (int i = 1; i <= _items.Size(); ++i) {
        IDMCurve2D_var curve(_items[i].get());
        KyrMathPoint2D start, end;
        if (!curve || FAILED(curve->GetEndPoints(start, end))) continue;
        items.AddPoint(start);
        items.AddPoint(end);
    }
    if (items.IsEmpty()) return S_FALSE;
    box = items;
    return S_OK;
}
