/*
 * Answers two interfaces from one object and places a local point by adding the anchor to it,
 * counting each such computation.
 */
#include "KyrDrwMarkupableElement.h"

KyrImplementClass(KyrDrwMarkupableElement, Implementation, KyrBaseUnknown, KyrNull);

void* KyrDrwMarkupableElement::QueryOwnInterface(const KyrIID& iid) {
    // The two interface bases sit at different addresses in the object, so each cast must name the
    // interface asked for.
    if (iid == IID_KyrIDrwMarkupable) return static_cast<KyrIDrwMarkupable*>(this);
    if (iid == IID_KyrIDrwOrientable) return static_cast<KyrIDrwOrientable*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrwMarkupableElement::ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint,
                                                                   const KyrMathPoint2D& local, double, double,
                                                                   KyrAssPositioningBehavior, KyrAssProjectingMode,
                                                                   const int&) {
    // An anchor of (10, 5) and a local point of (2, 3) give (12, 8).
    ++_computations;
    viewPoint = KyrMathPoint2D(_anchor.GetX() + local.GetX(), _anchor.GetY() + local.GetY());
    return S_OK;
}
