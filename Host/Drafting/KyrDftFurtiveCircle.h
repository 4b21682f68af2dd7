// A furtive circle of a drawing: a circle the view shows for a geometry it cannot keep (a fillet seen end-on, the
// circle equivalent to a radius dimension ...). It answers its 2D circle (IDMCircle2D) and 2D curve (IDMCurve2D)
// when it has one.
#pragma once
#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "KyrDftFurtiveGeometry.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrDftFurtiveCircle;

class KyrDftFurtiveCircle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new furtive circle of the centre and radius, counter-clockwise from the start to the end angle (radians;
    // both 0: the whole circle), with the owner (or none); it holds one reference for the caller.
    static KyrSmartPtr<KyrDftFurtiveCircle> Create(const KyrMathPoint2D& centre, double radius, double start,
                                                   double end, KyrBaseUnknown* owner = nullptr);
};
typedef KyrSmartPtr<KyrDftFurtiveCircle> KyrDftFurtiveCircle_var;

// The stand-in's furtive circle: with a circle (centre and radius) it answers IDMCircle2D and IDMCurve2D, without
// none. Its parameter is the arc length from the start angle (angle = start + p / r).
class KyrDftFurtiveCircleStandIn : public KyrDftFurtiveCircle,
                                   public KyrDftFurtiveGeometry,
                                   public IDMCircle2D,
                                   public IDMCurve2D {
    KyrDeclareClass;

public:
    KyrDftFurtiveCircleStandIn() = default;
    KyrDftFurtiveCircleStandIn(const KyrMathPoint2D& centre, double radius, double start = 0.0, double end = 0.0,
                               KyrBaseUnknown* owner = nullptr)
        : KyrDftFurtiveGeometry(owner), _centre(centre), _radius(radius), _start(start), _end(end),
          _hasCircle(true) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetCenter(KyrMathPoint2D& centre) override;
    HRESULT GetRadius(double& radius) override;
    // The start and end angles as made (both 0 for the whole circle). S_OK; E_FAIL without a circle.
    HRESULT GetAngles(double& start, double& end) const;
    // Whether it is the whole circle (both angles 0).
    bool IsWhole() const { return _start == 0.0 && _end == 0.0; }

    // IDMCurve2D: the parameters of the start and end (0 and the arc length; the whole circle 0 and 2 pi r), the
    // points there and the point at a parameter. E_FAIL without a circle.
    HRESULT GetParamExtremities(double& start, double& end) override;
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;

private:
    // The angle swept counter-clockwise from the start to the end (2 pi for the whole circle).
    double Sweep() const;

    KyrMathPoint2D _centre;
    double _radius = 0.0;
    double _start = 0.0, _end = 0.0;
    bool _hasCircle = false;
};
