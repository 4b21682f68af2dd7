/*
 * Projects model points and vectors onto a view's plane and takes 2D points back into space. The
 * plane is copied at construction, so a converter doesn't follow a later change of the view.
 */
#include "KyrDrwCoordConverter.h"

#include "KyrDrwView.h"

KyrDrwCoordConverter::KyrDrwCoordConverter(KyrIView* view) {
    if (auto* drawn = view ? dynamic_cast<KyrDrwView*>(view->GetImpl()) : nullptr) _plane = drawn->GetViewPlane();
}

KyrMathPoint2D KyrDrwCoordConverter::Convert(const KyrMathPoint& point) const {
    // With the origin (10, 0, 0) and the directions along x and y, the point (13, 4, 7) gives (3,
    // 4); its distance from the plane is lost.
    const KyrMathVector offset = point - _plane.GetOrigin();
    return KyrMathPoint2D(offset.Dot(_plane.GetFirstDirection()), offset.Dot(_plane.GetSecondDirection()));
}

KyrMathVector2D KyrDrwCoordConverter::Convert(const KyrMathVector& vector) const {
    return _plane.To2D(vector);
}

KyrMathPoint KyrDrwCoordConverter::ViewToSpace(const KyrMathPoint2D& point) const {
    const KyrMathVector first(_plane.GetFirstDirection()), second(_plane.GetSecondDirection());
    return _plane.GetOrigin() + first * point.GetX() + second * point.GetY();
}
