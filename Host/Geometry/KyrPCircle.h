// A circular arc on a plane: a centre (surface point) and a radius; parameter p is the arc length from the
// plane's first direction, the angle is p / r, counter-clockwise. Made from a start and an end angle.
#pragma once
#include "KyrPCurve.h"

class KyrPCircle : public KyrPCurve {
    KyrDeclareClass;

public:
    KyrPCircle(KyrPlane* surface, double radius, const KyrSurParam& center, double startAngle, double endAngle);

    double GetRadius() const { return _radius; }
    void GetCenter(KyrSurParam& center) const { center = _center; }
    // The angles of the current limits (radians from the plane's first direction).
    double GetStartAngle() const;
    double GetEndAngle() const;
    void GetMaxLimits(KyrCrvLimits& limits) const override;
    void Translate(const KyrMathVector2D& vector) override {
        _center.SetParam(_center.GetU() + vector.GetX(), _center.GetV() + vector.GetY());
    }

    // The parameter nearest to the point, taken in [low limit, low limit + 2 pi r).
    double SupportParam(const KyrMathPoint2D& point) const override;
    KyrMathPoint2D PointAt(double param) const override;
    KyrMathVector2D TangentAt(double param) const override;
    double GetPeriod() const override;

private:
    double _radius;
    KyrSurParam _center;
};
