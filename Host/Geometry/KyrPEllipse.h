// An elliptic arc on a plane: a centre (surface point), the unit direction of the major axis and the two
// semi-axes. Unlike the line's and the circle's, its parameter is the eccentric angle t (radians from the major
// direction, counter-clockwise): the point at t is C + a cos t u + b sin t v, v being u turned by +90 degrees.
#pragma once
#include "KyrPCurve.h"

class KyrPEllipse : public KyrPCurve {
    KyrDeclareClass;

public:
    KyrPEllipse(KyrPlane* surface, const KyrSurParam& center, const KyrMathVector2D& major, double majorRadius,
                double minorRadius, double startAngle, double endAngle);

    void GetCenter(KyrSurParam& center) const { center = _center; }
    const KyrMathVector2D& GetMajorDirection() const { return _major; }
    double GetMajorRadius() const { return _a; }
    double GetMinorRadius() const { return _b; }
    // One turn from the low limit.
    void GetMaxLimits(KyrCrvLimits& limits) const override;
    void Translate(const KyrMathVector2D& vector) override {
        _center.SetParam(_center.GetU() + vector.GetX(), _center.GetV() + vector.GetY());
    }

    // The eccentric angle of the point, taken in [low limit, low limit + 2 pi).
    double SupportParam(const KyrMathPoint2D& point) const override;
    KyrMathPoint2D PointAt(double param) const override;
    // The unit tangent.
    KyrMathVector2D TangentAt(double param) const override;
    double GetPeriod() const override;

private:
    KyrSurParam _center;
    KyrMathVector2D _major;
    double _a, _b;
};
