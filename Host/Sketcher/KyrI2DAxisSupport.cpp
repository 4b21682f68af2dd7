/*
 * Lets a caller walk from an axis direction line to what it derives from, one GetAxisSupport call
 * per step. The supports are public members to be filled in beforehand; while one is null, asking
 * for it gives E_FAIL. A line's class object depends on its direction, so the two kinds can be
 * told apart by class.
 */
#include "KyrI2DAxisSupport.h"

#include "KyrMetaClass.h"

const KyrIID IID_KyrI2DAxisSupport = {0x3b1f6a52, 0x8d47, 0x4c0e, {0x9a, 0x61, 0x2e, 0x75, 0xc4, 0x0b, 0xd3, 0x18}};
KyrImplementInterface(KyrI2DAxisSupport, IID_KyrI2DAxisSupport);
KyrImplementClass(KyrSketchAxisLink, Implementation, KyrBaseUnknown, KyrNull);

KyrSketchAxisLine2D::KyrSketchAxisLine2D(bool horizontal)
    : KyrDMLine2D({0, 0}, horizontal ? KyrMathPoint2D(1, 0) : KyrMathPoint2D(0, 1)), _horizontal(horizontal) {
    SetFixed(true);
}

KyrMetaClass* KyrSketchAxisLine2D::GetMetaObject() const {
    // Both class objects are made once, at the first call for either direction, and shared by
    // later lines.
    static KyrMetaClass* const horizontal =
        KyrMetaClass::Create("2DAxis_HDirection", Implementation, "KyrNull", "KyrHost", KyrDMLine2D::MetaObject(),
                             sizeof(KyrSketchAxisLine2D));
    static KyrMetaClass* const vertical =
        KyrMetaClass::Create("2DAxis_VDirection", Implementation, "KyrNull", "KyrHost", KyrDMLine2D::MetaObject(),
                             sizeof(KyrSketchAxisLine2D));
    return _horizontal ? horizontal : vertical;
}

void* KyrSketchAxisLine2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DAxisSupport) return static_cast<KyrI2DAxisSupport*>(this);
    return KyrDMLine2D::QueryOwnInterface(iid);
}

HRESULT KyrSketchAxisLine2D::GetAxisSupport(int, KyrBaseUnknown_var& answer) {
    // The direction argument plays no part, as a line has a single support.
    answer = support;
    return answer ? S_OK : E_FAIL;
}

void* KyrSketchAxisLink::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DAxisSupport) return static_cast<KyrI2DAxisSupport*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrSketchAxisLink::GetAxisSupport(int direction, KyrBaseUnknown_var& answer) {
    // A direction other than 2 takes the horizontal support.
    answer = direction == 2 ? vertical : horizontal;
    return answer ? S_OK : E_FAIL;
}
