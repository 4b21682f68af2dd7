/*
 * Converts points between view coordinates and fractions of the box sides of an annotation
 * component. Both conversions fetch the corners through DoGetBox and use B[0] as origin with the
 * sides to B[1] and B[2] as axes, so one undoes the other while the box is unchanged. A stored
 * local point thus follows the box when it moves, turns or changes size. The remaining hooks give
 * neutral answers that a derived class can override.
 */
#include "KyrDrwAnnotationComponentForMarkupable.h"

#include <cmath>

#include "KyrIDrwAnnotationComponent.h"

KyrImplementClass(KyrDrwAnnotationComponentForMarkupable, DataExtension, KyrDrwMarkupableExt, KyrNull);

namespace {
// Compared with the cross product of two sides, so it is an area and not a length.
constexpr double kDegenerate = 1e-12;
}

bool KyrDrwAnnotationComponentForMarkupable::DoGetBox(KyrMathPoint2D corners[4]) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return false;
    component->GetBox(corners[0], corners[1], corners[2], corners[3]);
    return true;
}

HRESULT KyrDrwAnnotationComponentForMarkupable::ComputeLocalPoint(KyrMathPoint2D& local, double& delta,
                                                                  const KyrMathPoint2D& viewPoint,
                                                                  KyrAssPositioningBehavior, KyrAssProjectingMode mode,
                                                                  const unsigned char&, const int&) {
    KyrMathPoint2D B[4];
    if (mode != KyrAssProjectingBox || !DoGetBox(B)) return E_FAIL;
    const KyrMathVector2D u = B[1] - B[0], v = B[2] - B[0];
    const double area = u.Cross(v);
    // The test is negated so that a NaN area is refused as well, since any comparison with NaN is
    // false.
    if (!(std::abs(area) > kDegenerate)) return E_FAIL;
    const KyrMathVector2D p = viewPoint - B[0];
    // Solves p = a*u + b*v for a and b by cross products, which also works for a slanted box. With
    // B[0] (10,10), u (4,0), v (0,2) and view point (11,11), the area is 8 and p is (1,1), giving
    // 2/8 = 0.25 and 4/8 = 0.5.
    local.SetCoord(p.Cross(v) / area, u.Cross(p) / area);
    delta = 0.0;
    return S_OK;
}

HRESULT KyrDrwAnnotationComponentForMarkupable::ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local,
                                                                 double, KyrAssPositioningBehavior,
                                                                 KyrAssProjectingMode mode, const int&) {
    KyrMathPoint2D B[4];
    if (mode != KyrAssProjectingBox || !DoGetBox(B)) return E_FAIL;
    const KyrMathVector2D u = B[1] - B[0], v = B[2] - B[0];
    // Nothing is divided here, but the test keeps both directions accepting the same boxes.
    if (!(std::abs(u.Cross(v)) > kDegenerate)) return E_FAIL;
    // Local (0.25,0.5) in the box of the example above gives (10,10) + (1,0) + (0,1) = (11,11),
    // the starting point.
    viewPoint = B[0] + u * local.GetX() + v * local.GetY();
    return S_OK;
}

HRESULT KyrDrwAnnotationComponentForMarkupable::DoFilterCode(int, int, unsigned char* result) {
    if (result) *result = 1;
    return S_OK;
}

HRESULT KyrDrwAnnotationComponentForMarkupable::DoGetCodeTolerance(int, double* tolerance) {
    if (tolerance) *tolerance = 0.0;
    return S_OK;
}

bool KyrDrwAnnotationComponentForMarkupable::DoIsSpecificCode(int) {
    return false;
}
