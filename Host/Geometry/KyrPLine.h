// A line segment on a plane, from one surface point to another; parameter 0 at the start and the length at the
// end (the support line runs on beyond both).
#pragma once
#include "KyrPCurve.h"

class KyrPLine : public KyrPCurve {
    KyrDeclareClass;

public:
    KyrPLine(KyrPlane* surface, const KyrSurParam& start, const KyrSurParam& end);

    // The points at the current limits.
    void GetStartPoint(KyrSurParam& point) const;
    void GetEndPoint(KyrSurParam& point) const;
    // The unit direction from start to end.
    const KyrMathVector2D& GetDirection() const { return _direction; }
    // The point of parameter 0 (the start the line was made with).
    const KyrMathPoint2D& GetOrigin() const { return _origin; }
    // How far the maximal limits reach either way from the origin.
    static constexpr double MaxExtent = 1.0e6;
    void GetMaxLimits(KyrCrvLimits& limits) const override;
    void Translate(const KyrMathVector2D& vector) override { _origin = _origin + vector; }

    double SupportParam(const KyrMathPoint2D& point) const override;
    KyrMathPoint2D PointAt(double param) const override;
    KyrMathVector2D TangentAt(double param) const override;

private:
    KyrMathPoint2D _origin;
    KyrMathVector2D _direction;
};
