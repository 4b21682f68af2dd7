#include "KyrEDftArrowMove2D.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwPointRelease.h"
#include "KyrIDftArrow.h"
#include "KyrIDftArrowModel.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDftArrowMove2D");

KyrImplementClass(KyrEDftArrowMove2D, CacheExtension, KyrBaseUnknown, DftArrow);

namespace {
// The number of points of the arrow; an arrow without points has no last point to read or write.
bool LastIndex(KyrIDftArrow* arrow, int& n) {
    return SUCCEEDED(arrow->GetNbPoint(n)) && n >= 1;
}
}  // namespace

HRESULT KyrEDftArrowMove2D::BeforeMove() {
    KyrIDftArrowModel_var model(GetImpl());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    for (int end : {1, 0}) {
        KyrISpecObject_var association;
        model->GetEndAssociation(end, association);
        if (association) KyrAnnModelToolbox::DeleteSpec(association);
    }
    return S_OK;
}

void KyrEDftArrowMove2D::Move(const KyrMathTransformation2D& t) {
    KyrIDftArrow_var arrow(this);
    if (!arrow) return;
    KyrMathPoint2D* points = nullptr;
    int n = 0;
    const HRESULT hr = arrow->GetPoints(points, n);
    if (!points) return;
    if (SUCCEEDED(hr) && n > 0) {
        for (int i = 0; i < n; ++i) {
            const KyrMathPoint2D moved = t * points[i];
            if (i == 0)
                SetFirstPoint(moved.GetX(), moved.GetY());
            else if (i == n - 1)
                SetLastPoint(moved.GetX(), moved.GetY());
            else if (moved.DistanceTo(points[i]) >= GetDibTolerance(1))
                arrow->SetPoint(i + 1, moved);
        }
        KyrAnnModelToolbox::DispatchModify(arrow);
    }
    delete[] points;
}

HRESULT KyrEDftArrowMove2D::AfterMove() {
    return E_NOTIMPL;
}

KyrListValKyrBaseUnknown_var KyrEDftArrowMove2D::GetMovable() {
    return KyrListValKyrBaseUnknown_var();
}

HRESULT KyrEDftArrowMove2D::GetFirstPoint(double& x, double& y) {
    KyrIDftArrow_var arrow(this);
    if (!arrow) return E_FAIL;
    KyrMathPoint2D point;
    const HRESULT hr = arrow->GetPoint(1, point);
    if (SUCCEEDED(hr)) point.GetCoord(x, y);
    return hr;
}

HRESULT KyrEDftArrowMove2D::GetLastPoint(double& x, double& y) {
    KyrIDftArrow_var arrow(this);
    if (!arrow) return E_FAIL;
    int n = 0;
    KyrMathPoint2D point;
    if (!LastIndex(arrow, n) || FAILED(arrow->GetPoint(n, point))) return E_FAIL;
    point.GetCoord(x, y);
    return S_OK;
}

HRESULT KyrEDftArrowMove2D::SetFirstPoint(const double& x, const double& y) {
    KyrIDftArrow_var arrow(this);
    if (!arrow) return E_FAIL;
    KyrMathPoint2D current;
    if (FAILED(arrow->GetPoint(1, current))) return E_FAIL;
    const KyrMathPoint2D wanted(x, y);
    if (wanted.DistanceTo(current) < GetDibTolerance(1)) return S_OK;
    if (!KyrDrwIsPointFree(GetImpl(), KyrKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc())) return S_OK;
    return arrow->SetPoint(1, wanted);
}

HRESULT KyrEDftArrowMove2D::SetLastPoint(const double& x, const double& y) {
    KyrIDftArrow_var arrow(this);
    if (!arrow) return E_FAIL;
    int n = 0;
    KyrMathPoint2D current;
    if (!LastIndex(arrow, n) || FAILED(arrow->GetPoint(n, current))) return E_FAIL;
    const KyrMathPoint2D wanted(x, y);
    if (wanted.DistanceTo(current) < GetDibTolerance(1)) return S_OK;
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecAttrKey_var tail = access ? KyrAdopt(access->GetAttrKey("PointAssocTail")) : nullptr;
    if (!KyrDrwIsPointFree(GetImpl(), tail)) return S_OK;
    return arrow->SetPoint(n, wanted);
}
