#include "KyrDrawItemStandIn.h"

#include <cstring>

KyrImplementClass(KyrDrawItemStandIn, Implementation, KyrBaseUnknown, KyrNull);

namespace {
const char* const kDrawItemTypes[] = {"KyrDrwItemCurve",  "KyrDrwItemEllipse", "KyrDrwItemCircle",
                                      "KyrDrwItemLine",   "KyrDrwItemPoint",   "KyrEarlyGenItem",
                                      "KyrEarlyGenPoint", "DrwGenHybridItem",  "KyrEarlyHRVStabilizer",
                                      "HlrViewFeat",      "KyrEarlyGenShape",  "KyrDrwBagOfItems"};

// The late type's own lasting name; an unknown type is a curve.
const char* DrawItemType(const char* lateType) {
    for (const char* type : kDrawItemTypes)
        if (lateType && std::strcmp(lateType, type) == 0) return type;
    return kDrawItemTypes[0];
}
}  // namespace

KyrDrawItemStandIn::KyrDrawItemStandIn(const char* lateType) : _lateType(DrawItemType(lateType)) {}

void* KyrDrawItemStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrawItem) return static_cast<KyrIDrawItem*>(this);
    if (iid == IID_KyrIAnnEltInContext && context) return static_cast<KyrIAnnEltInContext*>(this);
    if (iid == IID_KyrIDrwEltInView && view) return static_cast<KyrIDrwEltInView*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrawItemStandIn::GetLinkableObject(KyrIDftLinkableObject_var& answer) {
    if (SUCCEEDED(linkableStatus)) answer = linkable;
    return linkableStatus;
}

int KyrDrawItemStandIn::IsDrawn() {
    return drawn;
}

HRESULT KyrDrawItemStandIn::GetLinkableObjectWithFlag(KyrIDftLinkableObject_var& answer, unsigned char flag) {
    flagsAsked.push_back(flag);
    return GetLinkableObject(answer);
}

bool KyrDrawItemStandIn::IsNear(const KyrMathPoint2D& point, double distance) const {
    KyrMathVector2D along = end - start;
    double square = along.SquareNorm();
    double t =
        square > 0.0 ? ((point - start).GetX() * along.GetX() + (point - start).GetY() * along.GetY()) / square : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return point.DistanceTo(start + along * t) <= distance;
}

HRESULT KyrDrawItemStandIn::GetElements(KyrListValKyrBaseUnknown_var& answer) {
    answer = elements;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetGeneratedCells(KyrListValKyrBaseUnknown_var& answer) {
    answer = cells;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetGeneratedBody(KyrBaseUnknown_var& answer) {
    answer = body;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetTarget(PLMIOmbVirtualObjectDescriptor_var& answer) {
    answer = target;
    return target ? S_OK : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetPresentationContext(KyrIAnn2DPresentationContext_var& answer) {
    answer = context;
    return answer ? S_OK : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetAnn2DGeometry(KyrAnn2DGeometry& geometry) {
    if (start.DistanceTo(end) == 0.0)
        geometry = KyrAnn2DGeometry(1, {start});
    else
        geometry = KyrAnn2DGeometry(2, {start, end});
    return S_OK;
}
