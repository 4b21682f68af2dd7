// A generated edge of a view ("KyrEarlyGenItem") as an element annotations are placed on: a point is kept as the
// ratio of its foot along the edge's parameter range and its offset from the foot along the edge's normal.
#pragma once
#include "KyrDrwMarkupableExt.h"

class KyrDrawEdgeForMarkupable : public KyrDrwMarkupableExt {
    KyrDeclareClass;

public:
    // No characteristic points: E_NOTIMPL, nothing appended.
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
    // The local point (ratio, 0) and the offset; the clamp flag keeps the foot within the edge. The nearest
    // solution of the projection is kept (the first of equal ones). An edge of no parameter range has ratio 0.
    // E_FAIL for an edge in no view, of no curve, without a geometry factory or without a projection solution.
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& distance, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& clamp,
                              const int& level) override;
    // The point at the ratio along the edge, moved by the offset along the normal there. E_FAIL for an edge of no
    // curve.
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double distance,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& level) override;
};
