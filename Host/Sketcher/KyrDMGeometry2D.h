// The host's 2D geometry of the legacy 2D modeler: lines, circles, ellipses and points with real ends and
// parameters. A line's parameter is the length from its start; a circle's is the arc length, angle = p / r; an
// ellipse's is its angle from the major direction. Each is a 2D wireframe element that answers the view it lies
// in once one is set (SetView), and then is an element in that view's context (KyrIAnnEltInContext).
#pragma once
#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "KyrI2DCurve.h"
#include "KyrI2DEquivalentGeometry.h"
#include "KyrI2DWFGeometry.h"
#include "KyrSketchEltInContext.h"

// What every element shares: the view it lies in, when set (E_FAIL with null until then), and what the sketch
// solver may move of it (its unknowns; none once fixed, as axes, the origin and projected curves are).
class KyrDMElement2D : public KyrI2DWFGeometry, public KyrSketchEltInContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetView(KyrBaseUnknown_var& view) override;
    void SetView(KyrBaseUnknown* view) { _view = view; }
    void SetFixed(bool fixed) { _fixed = fixed; }
    bool IsFixed() const { return _fixed; }
    // The number of unknowns (at most 4), read and written in that order.
    virtual int UnknownCount() const { return 0; }
    virtual void ReadUnknowns(double*) const {}
    virtual void WriteUnknowns(const double*) {}

protected:
    KyrBaseUnknown_var ContextView() override { return _view; }

private:
    KyrBaseUnknown_var _view;
    bool _fixed = false;
};

// A curve: its end points and end parameters come from its point at a parameter. As a sketch curve it runs from
// its start to its end (orientation 0), its end points new sketch points there, and its equivalent geometry in a
// factory is its segment or arc as a new p-curve on the factory's plane (none for another kind).
class KyrDMCurve2D : public KyrDMElement2D, public IDMCurve2D, public KyrI2DCurve, public KyrI2DEquivalentGeometry {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetParamExtremities(double& start, double& end) override;
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override;
    int GetOrientation() override { return 0; }
    HRESULT GetStartPoint(KyrBaseUnknown_var& point) override;
    HRESULT GetEndPoint(KyrBaseUnknown_var& point) override;
    HRESULT GetEquivalentGeometry(KyrGeoFactory* factory, KyrPCurve*& curve) override;

protected:
    KyrDMCurve2D(double start, double end) : _start(start), _end(end) {}
    double EndParameter() const { return _end; }
    void SetParamExtremities(double start, double end) {
        _start = start;
        _end = end;
    }

private:
    double _start, _end;
};

// A segment from start to end.
class KyrDMLine2D : public KyrDMCurve2D, public IDMLine2D {
    KyrDeclareClass;

public:
    KyrDMLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end);
    const char* GetLateType() const override { return "DMLine2D"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;
    // The unit direction from start to end.
    HRESULT EvalFirstDeriv(double parameter, KyrMathVector2D& tangent) override;
    // The length from the start to the foot of the point.
    HRESULT GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int, int, int) override;
    // The unit direction from start to end; E_FAIL for a null segment.
    HRESULT GetDirection(KyrMathDirection2D& direction) override;
    // The start. S_OK.
    HRESULT GetOrigin(KyrMathPoint2D& origin) override;
    // Moves the segment's ends.
    void SetEnds(const KyrMathPoint2D& start, const KyrMathPoint2D& end);
    // Unknowns: start x, y, end x, y.
    int UnknownCount() const override { return 4; }
    void ReadUnknowns(double* values) const override;
    void WriteUnknowns(const double* values) override;

private:
    KyrMathPoint2D _origin;
    KyrMathVector2D _along;
};

// An arc of circle counter-clockwise from the start angle to the end angle (radians).
class KyrDMCircle2D : public KyrDMCurve2D, public IDMCircle2D {
    KyrDeclareClass;

public:
    KyrDMCircle2D(const KyrMathPoint2D& center, double radius, double startAngle, double endAngle);
    const char* GetLateType() const override { return "DMCircle2D"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;
    // The derivative along the arc length: the unit tangent, counter-clockwise (E_FAIL for no radius).
    HRESULT EvalFirstDeriv(double parameter, KyrMathVector2D& tangent) override;
    // The length of the whole circle, 2 pi r (E_FAIL for no radius).
    HRESULT GetCurvePeriod(double& period) override;
    // The arc length from the start angle to the point's angle, counter-clockwise (E_FAIL at the centre, or for a
    // start angle or point that is not finite).
    HRESULT GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int, int, int) override;
    HRESULT GetCenter(KyrMathPoint2D& center) override;
    HRESULT GetRadius(double& radius) override;
    // Unknowns: centre x, y, radius.
    int UnknownCount() const override { return 3; }
    void ReadUnknowns(double* values) const override;
    void WriteUnknowns(const double* values) override;

private:
    KyrMathPoint2D _center;
    double _radius;
    double _startAngle, _endAngle;
};

// An arc of ellipse counter-clockwise from the start angle to the end angle (radians, from the major direction).
class KyrDMEllipse2D : public KyrDMCurve2D, public IDMEllipse2D {
    KyrDeclareClass;

public:
    KyrDMEllipse2D(const KyrMathPoint2D& center, const KyrMathDirection2D& major, double majorRadius,
                   double minorRadius, double startAngle, double endAngle);
    const char* GetLateType() const override { return "DMEllipse2D"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;
    HRESULT GetCenter(KyrMathPoint2D& center) override;
    HRESULT GetAxes(KyrMathDirection2D& major, double& majorRadius, double& minorRadius) override;

private:
    KyrMathPoint2D _center;
    KyrMathDirection2D _major;
    double _majorRadius, _minorRadius;
};

// A point.
class KyrDMPoint2D : public KyrDMElement2D, public IDMPoint2D {
    KyrDeclareClass;

public:
    explicit KyrDMPoint2D(const KyrMathPoint2D& point) : _point(point) {}
    const char* GetLateType() const override { return "DMPoint2D"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetCoordinates(KyrMathPoint2D& point) override;
    void SetCoordinates(const KyrMathPoint2D& point) { _point = point; }
    // Unknowns: x, y.
    int UnknownCount() const override { return 2; }
    void ReadUnknowns(double* values) const override;
    void WriteUnknowns(const double* values) override;

private:
    KyrMathPoint2D _point;
};
