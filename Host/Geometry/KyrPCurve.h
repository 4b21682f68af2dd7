// A curve on a surface (a p-curve) of the geometric modeler: a bounded line or circle in the surface parameters
// of a plane, parameterised by arc length. Its limits bound it within its support (the infinite line, the whole
// circle); evaluation also answers beyond them. Made by a factory and owned by its container. A p-curve is also a
// 2D curve (IDMCurve2D) of its plane: its limits are its parameter extremities.
#pragma once
#include "IDMCurve2D.h"
#include "KyrCrvEvalCommand.h"
#include "KyrCrvLimits.h"
#include "KyrCurve.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrSurParam.h"

class KyrPlane;

class KyrPCurve : public KyrCurve, public IDMCurve2D {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrPlane* GetSurface() const { return _surface; }
    // Puts the curve on another plane, keeping its surface parameters (null is refused).
    void PutOnSurface(KyrPlane* surface) {
        if (surface) _surface = surface;
    }

    void GetStartParam(KyrCrvParam& param) const { param = _limits.GetLow(); }
    void GetEndParam(KyrCrvParam& param) const { param = _limits.GetHigh(); }
    void GetLimits(KyrCrvLimits& limits) const { limits = _limits; }
    // Low above high is refused (the limits stay).
    void SetLimits(const KyrCrvLimits& limits);

    // The surface point at a parameter.
    void Eval(const KyrCrvParam& param, KyrSurParam& point) const;
    // The point and, for EvalUpToFirstDerivative, the first derivative (a unit tangent, arc length being the
    // parameter); either output may be null.
    void Eval(const KyrCrvParam& param, const KyrCrvEvalCommand& command, KyrSurParam* point,
              KyrMathVector2D* firstDerivative) const;
    // The parameter of the point of the support nearest to a surface point (not limited).
    virtual double SupportParam(const KyrMathPoint2D& point) const = 0;
    virtual KyrMathPoint2D PointAt(double param) const = 0;
    virtual KyrMathVector2D TangentAt(double param) const = 0;
    // The support's parameter period (2 pi r for a circle), 0 for an open support.
    virtual double GetPeriod() const { return 0.0; }
    // The widest limits the support takes: a line +/- KyrPLine::MaxExtent, a circle one turn from its low limit.
    virtual void GetMaxLimits(KyrCrvLimits& limits) const = 0;
    // The length between the current limits (the parameter is the arc length).
    double GetLength() const { return _limits.GetHigh().GetParam() - _limits.GetLow().GetParam(); }
    // Moves the support by the vector in the surface parameters; the limits stay.
    virtual void Translate(const KyrMathVector2D& vector) = 0;

    // IDMCurve2D: the limits, the points at the limits and at a parameter.
    HRESULT GetParamExtremities(double& start, double& end) override;
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override;
    HRESULT EvalPoint(double param, KyrMathPoint2D& point) override;

protected:
    KyrPCurve(KyrPlane* surface, const KyrCrvLimits& limits) : _surface(surface), _limits(limits) {}

private:
    KyrPlane* _surface;
    KyrCrvLimits _limits;
};
