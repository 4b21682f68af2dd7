// Annotation 3D geometry: a geometric element in model space, its kind (KyrAnn3DType, as the 2D kinds) and its
// defining data. Kinds: 0 none, 1 point, 2 bounded line (two end points), 3 circle, 4 ellipse, 5 curve (a
// polyline, its vertices in order; it may lie in a support plane). A conic is centre + cos t·u + sin t·v for t
// between its counter-clockwise limits, u and v its two conjugate semi-diameters (a circle's: perpendicular, of
// its radius; an ellipse's: its two semi-axes); its points are the centre, then the ends of u and of v.
#pragma once
#include <memory>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrGeoCurve3D.h"
#include "KyrMathLine.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint.h"
#include "KyrMathProjection.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

// A circle of annotation 3D geometry: its centre, unit normal and radius; valid when its radius is above t1.
class KyrAnnCircle3D {
public:
    KyrAnnCircle3D(const KyrMathPoint& centre, const KyrMathVector& normal, double radius)
        : _centre(centre), _normal(normal), _radius(radius) {}
    const KyrMathPoint& GetCenter() const { return _centre; }
    const KyrMathVector& GetNormal() const { return _normal; }
    double GetRadius() const { return _radius; }
    // 1 when the radius is above t1 (tolerances of KyrDibTolerances), else 0.
    int IsValid() const;

private:
    KyrMathPoint _centre;
    KyrMathVector _normal;
    double _radius;
};

class KyrAnn3DGeometry {
public:
    KyrAnn3DGeometry() = default;
    // A geometry from its points: a point, a line's two ends, a curve's vertices; a circle from its centre and a
    // point on it (lying across the model's z axis, or in the plane of a third point given on it); an ellipse
    // from its centre and the ends of its two semi-axes. Conics made so are closed.
    KyrAnn3DGeometry(int type, std::vector<KyrMathPoint> points);

    // A circle of the radius about the normal, its parameter 0 along the start direction (brought across the
    // normal); an arc between the counter-clockwise angles start and end (radians) when not closed.
    static KyrAnn3DGeometry Circle(const KyrMathPoint& centre, const KyrMathVector& normal,
                                   const KyrMathVector& startDirection, double radius, bool closed = true,
                                   double start = 0.0, double end = 0.0);
    // An ellipse of the two semi-axes (vectors, the first the major one); an arc between the limits when not
    // closed.
    static KyrAnn3DGeometry Ellipse(const KyrMathPoint& centre, const KyrMathVector& major, const KyrMathVector& minor,
                                    bool closed = true, double start = 0.0, double end = 0.0);
    // A curve through the vertices, in order.
    static KyrAnn3DGeometry Curve(std::vector<KyrMathPoint> vertices, bool closed = false);

    KyrAnn3DType GetGeometryType() const { return KyrAnn3DType(_type); }
    const std::vector<KyrMathPoint>& GetPoints() const { return _points; }
    // A conic's centre and semi-diameters, and its limits; 1 for a closed conic or curve.
    const KyrMathVector& GetFirstAxis() const { return _u; }
    const KyrMathVector& GetSecondAxis() const { return _v; }
    double GetStart() const { return _start; }
    double GetEnd() const { return _end; }
    int IsClosed() const { return _closed ? 1 : 0; }
    // The distance from the point to the geometry: to the point, to the bounded line, to the conic (between
    // its limits), to the nearest point of a curve's polyline. -1 for a geometry of no kind or without its
    // points.
    double DistanceToPoint(const KyrMathPoint& point) const;
    // The same, with where the foot lies: position 1 in the first half of the geometry's length, else 2.
    double DistanceToPoint(const KyrMathPoint& point, int& position) const;
    // The length of a line, conic (between its limits) or curve; 0 for a point. E_FAIL, untouched, for a
    // geometry of no kind.
    HRESULT GetLength(double& length) const;
    // The circle of a circle geometry (the flag selects nothing here), a new object the caller owns; null for
    // another kind.
    std::unique_ptr<KyrAnnCircle3D> AsCircle(int flag) const;
    // The face (KyrFace) a plane face's geometry stands for: S_OK; E_FAIL, null, for a geometry of no face.
    HRESULT GetFace(KyrBaseUnknown_var& face) const {
        face = _face;
        return _face ? S_OK : E_FAIL;
    }
    void SetFace(KyrBaseUnknown* face) { _face = face; }
    // The line element of a line geometry, from its first end point to its second; null for another kind or a
    // line without its two end points.
    const KyrMathLine* GetLine() const { return _type == 2 && _points.size() >= 2 ? &_line : nullptr; }
    // 1 for a line whose end points coincide (it has no direction), else 0.
    int IsDegenerateToPoint() const;
    // The plane the geometry lies in; E_FAIL, plane untouched, when it has none.
    HRESULT GetSupportPlane(KyrMathPlane& plane) const;
    void SetSupportPlane(const KyrMathPlane& plane) {
        _plane = plane;
        _hasPlane = true;
    }

    // The geometry seen along the plane's normal, in the plane's coordinates (the orthographic projection of
    // the host mathematics, lengths below tolerance 1 counting as none).
    KyrMathFlatFigure Flatten(const KyrMathPlane& plane) const;
    // The same figure as annotation 2D geometry: a point, a segment's ends, a circle's centre and the point of
    // its start (an arc's end after it), an ellipse's centre and the ends of its major and minor semi-axes (an
    // elliptic arc the ellipse element between its limits), a curve's vertices (closed kept). E_FAIL, untouched, for a
    // geometry of no kind; a geometry made to raise host errors raises one.
    HRESULT ProjectOnPlane(const KyrMathPlane& plane, KyrAnn2DGeometry& projected) const;

    // The geometry moved by the transformation: its points, a conic's semi-diameters and the support plane.
    KyrAnn3DGeometry Transformed(const KyrMathTransformation& transformation) const;

    // 1 when the geometry lies in the plane: every point it is defined by nearer to the plane than the tolerance
    // and, for a conic, both its semi-diameters along the plane (their components across it below the tolerance);
    // 0 otherwise and for a geometry of no kind.
    int IsIncluded(const KyrMathPlane& plane, double tolerance) const;

    // Keeps the part between the feet of the two points (KyrGeoCurve3D, parameters by arc length): in the
    // element's own sense with flag 1, from the first foot to the second with flag 0 (a line or polyline then
    // reversed when the first comes after the second, an arc keeping its sense, a closed circle or ellipse taking
    // the arc that runs in its sense from the first foot to the second). A line's feet lie on its support, so
    // that a line may be lengthened; a curve's on the curve. A closed curve with a point where it closes is cut
    // open there first: that point stands for its start or its end, whichever is nearer along the curve to the
    // other point's foot (the start on a tie). E_FAIL, geometry untouched, for a geometry of no kind, a point, a
    // line without direction or a conic without axes, a point (or coordinate) that is not a finite number, a point
    // farther than t0 from the support (tolerances of KyrDibTolerances), or feet within t1 of each other.
    HRESULT Relimit(const KyrMathPoint& first, const KyrMathPoint& second, int flag);

    // Test hook: the geometry raises a host error (KyrError) whenever it is seen or projected.
    void SetRaisesErrors(bool raises) { _raises = raises; }
    bool RaisesErrors() const { return _raises; }
    // Raises the host error when the geometry is made to.
    void RaiseIfMade() const;

private:
    // The geometry as the modeler's 3D element (none for no kind or missing data), and back.
    KyrGeoCurve3D AsCurve() const;
    void TakeCurve(const KyrGeoCurve3D& curve);
    void SetConic(const KyrMathPoint& centre, const KyrMathVector& u, const KyrMathVector& v, bool closed, double start,
                  double end);

    int _type = 0;
    std::vector<KyrMathPoint> _points;
    KyrMathLine _line;
    KyrMathVector _u, _v;
    double _start = 0.0, _end = 0.0;
    bool _closed = false;
    bool _hasPlane = false;
    KyrMathPlane _plane;
    bool _raises = false;
    KyrBaseUnknown_var _face;
};
