#include "KyrDrwDimDimensionServices.h"

#include "KyrAssocPosToolbox.h"
#include "KyrIDrwDimDimensionLine.h"

HRESULT KyrDrwDimDimensionServices::GetPtsOfLDC(const KyrIDrwDimDimension_var& dimension, int, double* first,
                                                double* second, double* third, int& kind) {
    if (!dimension || !first || !second || !third) return E_FAIL;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return E_FAIL;
    line->GetPoints(first, second, third);
    kind = dimension->GetDimType() == 4 ? 2 : 1;
    return S_OK;
}

namespace {
// The geometry's three points, and whether it is an arc (about the third).
bool Geometry(const KyrIDrwDimDimension_var& dimension, int mode, KyrMathPoint2D points[3], bool& arc) {
    double a[2], b[2], c[2];
    int kind = 0;
    if (FAILED(KyrDrwDimDimensionServices::GetPtsOfLDC(dimension, mode, a, b, c, kind))) return false;
    points[0].SetCoord(a[0], a[1]);
    points[1].SetCoord(b[0], b[1]);
    points[2].SetCoord(c[0], c[1]);
    arc = kind != 1;
    return true;
}
// A third point of the arc about the centre through the first point (a quarter turn on).
KyrMathPoint2D QuarterTurn(const KyrMathPoint2D& first, const KyrMathPoint2D& centre) {
    const KyrMathVector2D v = first - centre;
    return centre + KyrMathVector2D(-v.GetY(), v.GetX());
}
}  // namespace

HRESULT KyrDrwDimDimensionServices::GetLDCRatioAndDelta(const KyrIDrwDimDimension_var& dimension, int mode,
                                                        KyrAssPositioningBehavior behavior, const KyrMathPoint2D& point,
                                                        double& ratio, double& delta) {
    KyrMathPoint2D p[3], local;
    bool arc = false;
    if (!Geometry(dimension, mode, p, arc)) return E_FAIL;
    if (!arc)
        return KyrAssocPosToolbox::GetRatioAndDeltaFromLinearEdge(behavior, p[0], p[1], point, local, ratio, delta, 0);
    const KyrMathPoint2D opposite = p[2] - (p[0] - p[2]);
    return KyrAssocPosToolbox::GetRatioAndDeltaFromCircularEdge(behavior, p[0], QuarterTurn(p[0], p[2]), opposite,
                                                                point, ratio, delta, local, 0);
}

HRESULT KyrDrwDimDimensionServices::GetLDCViewPoint(const KyrIDrwDimDimension_var& dimension, int mode,
                                                    KyrAssPositioningBehavior behavior, double& ratio,
                                                    const double& delta, KyrMathPoint2D& viewPoint) {
    KyrMathPoint2D p[3];
    bool arc = false;
    if (!Geometry(dimension, mode, p, arc)) return E_FAIL;
    if (!arc)
        return KyrAssocPosToolbox::GetViewPointFromLinearEdge(behavior, p[0], p[1], ratio, delta, p[0], viewPoint);
    const KyrMathPoint2D opposite = p[2] - (p[0] - p[2]);
    return KyrAssocPosToolbox::GetViewPointFromCircularEdge(behavior, p[0], QuarterTurn(p[0], p[2]), opposite, ratio,
                                                            delta, viewPoint);
}
