// The stand-in's cells: a cell of a given dimension; one of dimension 0 is a vertex, on a point or on none; one
// of dimension 1 an edge, on the curve given (a line, a circle, an ellipse or any other curve object) or on none,
// bounded by two end points when given; one of dimension 2 a face.
#pragma once
#include "KyrCircle.h"
#include "KyrEdge.h"
#include "KyrEllipse.h"
#include "KyrFace.h"
#include "KyrLine.h"
#include "KyrVertex.h"

class KyrScriptedCell : public KyrVertex, public KyrEdge, public KyrFace {
    KyrDeclareClass;

public:
    explicit KyrScriptedCell(int dimension) : _dimension(dimension) {}
    // A vertex on that point.
    explicit KyrScriptedCell(const KyrMathPoint& point) : _dimension(0), _point(point), _hasPoint(true) {}
    // An edge on that curve (null: none).
    explicit KyrScriptedCell(KyrBaseUnknown* curve) : _dimension(1), _curve(curve) {}
    // An edge on that curve from one end point to the other.
    KyrScriptedCell(KyrBaseUnknown* curve, const KyrMathPoint& start, const KyrMathPoint& end)
        : _dimension(1), _curve(curve), _start(start), _end(end), _bounded(true) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    int GetDimension() override { return _dimension; }
    HRESULT GetPoint(KyrMathPoint& point) override;
    HRESULT GetCurve(KyrBaseUnknown_var& curve) override;
    HRESULT GetSurface(KyrBaseUnknown_var& surface) override;
    const char* GetUnderlyingKind(int flag) override { return (void)flag, _underlyingKind; }

    // A face's surface (null: none) and the kind of object it was made by ("KyrElement" for a legacy face).
    void SetSurface(KyrBaseUnknown* surface) { _surface = surface; }
    void SetUnderlyingKind(const char* kind) { _underlyingKind = kind ? kind : ""; }
    // An edge's end points: true with them; false, both untouched, for a cell made without.
    bool GetEnds(KyrMathPoint& start, KyrMathPoint& end) const {
        if (!_bounded) return false;
        start = _start;
        end = _end;
        return true;
    }

private:
    int _dimension;
    KyrMathPoint _point;
    bool _hasPoint = false;
    KyrBaseUnknown_var _curve;
    KyrMathPoint _start, _end;
    bool _bounded = false;
    KyrBaseUnknown_var _surface;
    const char* _underlyingKind = "";
};

// The stand-in's circle curve.
class KyrScriptedCircle : public KyrCircle {
    KyrDeclareClass;

public:
    KyrScriptedCircle(const KyrMathPoint& centre, const KyrMathVector& axis, double radius)
        : _centre(centre), _axis(axis), _radius(radius) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    double GetRadius() override { return _radius; }
    KyrMathPoint GetCenter() override { return _centre; }
    KyrMathVector GetAxis() override { return _axis; }

private:
    KyrMathPoint _centre;
    KyrMathVector _axis;
    double _radius;
};

// The stand-in's ellipse curve: no circle, even when its semi-axes are equal.
class KyrScriptedEllipse : public KyrEllipse {
    KyrDeclareClass;

public:
    KyrScriptedEllipse(const KyrMathPoint& centre, const KyrMathVector& major, const KyrMathVector& minor)
        : _centre(centre), _major(major), _minor(minor) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrMathPoint GetCenter() override { return _centre; }
    KyrMathVector GetMajorAxis() override { return _major; }
    KyrMathVector GetMinorAxis() override { return _minor; }

private:
    KyrMathPoint _centre;
    KyrMathVector _major, _minor;
};

// The stand-in's straight line curve: a point on it and its direction, as given.
class KyrScriptedLine : public KyrLine {
    KyrDeclareClass;

public:
    KyrScriptedLine(const KyrMathPoint& origin, const KyrMathVector& direction)
        : _origin(origin), _direction(direction) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrMathPoint GetOrigin() override { return _origin; }
    KyrMathVector GetDirection() override { return _direction; }

private:
    KyrMathPoint _origin;
    KyrMathVector _direction;
};
