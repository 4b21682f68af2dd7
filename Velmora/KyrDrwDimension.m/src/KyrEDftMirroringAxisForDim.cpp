#include "KyrEDftMirroringAxisForDim.h"

#include <cmath>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrMathPoint2D.h"

KyrImplementClass(KyrEDftMirroringAxisForDim, CodeExtension, KyrEDftMirroringAxis, DrwDimension);

HRESULT KyrEDftMirroringAxisForDim::GetMirroringAxis(double* first, double* second, double* point) {
    const HRESULT base = KyrEDftMirroringAxis::GetMirroringAxis(first, second, point);
    if (FAILED(base)) return base;
    KyrIDrwDimDimension_var dimension(GetImpl());
    KyrIDrwDimDimensionLine_var line = dimension ? dimension->GetDimensionLine() : nullptr;
    if (!line) return E_FAIL;
    if (!point) return base;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    const KyrMathPoint2D A(a[0], a[1]), B(b[0], b[1]), C(c[0], c[1]), P(point[0], point[1]);
    KyrMathPoint2D moved = P;
    if (dimension->GetDimType() != 4) {
        // Onto the infinite line through the two ends.
        KyrMathVector2D u = B - A;
        const double length = u.Norm();
        if (length > 0) {
            u = u / length;
            moved = A + u * (P - A).Dot(u);
        }
    } else {
        // Onto the arc: at the radius of the first end, towards the point. A point on the centre keeps the
        // base's point.
        const double r = (A - C).Norm();
        KyrMathVector2D d = P - C;
        const double length = d.Norm();
        if (length > 0) moved = C + d * (r / length);
    }
    if (!std::isfinite(moved.GetX()) || !std::isfinite(moved.GetY())) return base;
    point[0] = moved.GetX();
    point[1] = moved.GetY();
    return base;
}
