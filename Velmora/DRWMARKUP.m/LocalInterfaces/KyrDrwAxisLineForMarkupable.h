// An axis line ("DrwAxisLine") as an element annotations are placed on: a point is kept as its foot on the line
// and its distance from it; its characteristic points are its ends and its midpoint.
#pragma once
#include "KyrDrwMarkupableExt.h"

class KyrDrwAxisLineForMarkupable : public KyrDrwMarkupableExt {
    KyrDeclareClass;

public:
    // Appends the axis line's start, midpoint and end, as a 2D curve gives its end points; the answer is that
    // request's, nothing appended when it fails. E_FAIL, nothing appended, for an element that is no curve.
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
    // In projecting mode 0, the foot of the point on the axis line's one 2D line and the distance to it; modes 1
    // and 2 answer S_OK writing nothing; E_FAIL for another mode, an element that is no axis line, or an axis
    // line of no line or of several.
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& distance, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& flag,
                              const int& level) override;
    // The same with the foot of the local point (the distance is not used).
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double distance,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& level) override;
};
