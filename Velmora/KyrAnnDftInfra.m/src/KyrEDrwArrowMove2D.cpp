#include "KyrEDrwArrowMove2D.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIDrwArrow.h"

KyrImplementClass(KyrEDrwArrowMove2D, CacheExtension, KyrBaseUnknown, DrwArrow);

HRESULT KyrEDrwArrowMove2D::BeforeMove() {
    return E_NOTIMPL;
}

void KyrEDrwArrowMove2D::Move(const KyrMathTransformation2D& t) {
    KyrIDrwArrow_var arrow(this);
    if (!arrow) return;
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    arrow->GetStartPoint(sx, sy);
    arrow->GetEndPoint(ex, ey);
    const KyrMathPoint2D start = t * KyrMathPoint2D(sx, sy), end = t * KyrMathPoint2D(ex, ey);
    arrow->SetStartPoint(start.GetX(), start.GetY(), 0);
    arrow->SetEndPoint(end.GetX(), end.GetY(), 0);
    KyrAnnModelToolbox::DispatchModify(this);
}

HRESULT KyrEDrwArrowMove2D::AfterMove() {
    return E_NOTIMPL;
}

KyrListValKyrBaseUnknown_var KyrEDrwArrowMove2D::GetMovable() {
    return KyrListValKyrBaseUnknown_var();
}
