#include "KyrDrwAssociativeOrientation.h"

#include "KyrMathDirection2D.h"
#include "KyrMathVector2D.h"

KyrImplementClass(KyrDrwAssociativeOrientation, Implementation, KyrSpecObject, KyrNull);

KyrDrwAssociativeOrientation::KyrDrwAssociativeOrientation(KyrBaseUnknown* reference, int parameter)
    : KyrSpecObject("DrwAssociativeOrientation", "DrwAssociativeOrientation"),
      _reference(reference),
      _parameter(parameter) {}

void* KyrDrwAssociativeOrientation::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwAssociativeOrientation) return static_cast<KyrIDrwAssociativeOrientation*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwAssociativeOrientation::GetReference(KyrBaseUnknown_var& element) {
    element = _reference;
    return S_OK;
}

HRESULT KyrDrwAssociativeOrientation::GetOrientationMode(int& value) {
    if (SUCCEEDED(modeStatus)) value = mode;
    return modeStatus;
}

HRESULT KyrDrwAssociativeOrientation::EvaluateParameter(const KyrMathPoint2D& point, double& parameter) {
    parameter = point.GetX();
    return S_OK;
}

HRESULT KyrDrwAssociativeOrientation::RefreshOrientation() {
    ++refreshes;
    state = stateAfterRefresh;
    return S_OK;
}

HRESULT KyrDrwAssociativeOrientation::GetOrientationGeometry(KyrIDrwOrientationGeometry_var& followed) {
    followed = geometry;
    return geometry ? S_OK : E_FAIL;
}

HRESULT KyrDrwAssociativeOrientation::ReverseOrientation() {
    ++reversals;
    return S_OK;
}

KyrIDrwOrientationGeometry_var KyrDrwOrientationCurve::Line(double dx, double dy) {
    auto* made = new KyrDrwOrientationCurve;
    made->_x = dx;
    made->_y = dy;
    return KyrAdopt(static_cast<KyrIDrwOrientationGeometry*>(made));
}

KyrIDrwOrientationGeometry_var KyrDrwOrientationCurve::Circle(double cx, double cy) {
    auto* made = new KyrDrwOrientationCurve;
    made->_circle = true;
    made->_x = cx;
    made->_y = cy;
    return KyrAdopt(static_cast<KyrIDrwOrientationGeometry*>(made));
}

void* KyrDrwOrientationCurve::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwOrientationGeometry) return static_cast<KyrIDrwOrientationGeometry*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

int KyrDrwOrientationCurve::Evaluate(const KyrMathPoint2D& point, double, int count,
                                     KyrListPtrKyrMathPoint2D& points, KyrListPtrKyrMathDirection2D& directions) {
    if (count < 1) return 0;
    KyrMathVector2D direction(_x, _y);
    if (_circle) direction = KyrMathVector2D(_y - point.GetY(), point.GetX() - _x);
    if (direction.GetX() == 0.0 && direction.GetY() == 0.0) return 0;
    points.Append(new KyrMathPoint2D(point));
    directions.Append(new KyrMathDirection2D(direction));
    return 1;
}
