/*
 * Keeps a point, line, circle, ellipse or polyline in space and measures, flattens, relimits and
 * moves it. Each operation switches on _type and reads _points; circles and ellipses also use the
 * axes _u and _v and the limits _start and _end, and SetConic writes all of these together so that
 * they agree. AsCurve hands the shape to KyrGeoCurve3D for feet and arc lengths, and TakeCurve
 * brings a cut curve back into the same fields. Flatten reduces the shape to a plane figure, which
 * ProjectOnPlane turns into 2D geometry. Missing points or an unknown type give -1, E_FAIL, 0 or
 * an empty result rather than an exception.
 */
#include "KyrAnn3DGeometry.h"

#include <algorithm>
#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrGeoCurve3D.h"
#include "KyrMathConstants.h"

namespace {
double Length(const KyrMathVector& vector) {
    return std::sqrt(vector.SquareNorm());
}

// Takes the nearest point of the segment, not of its infinite line: the foot's parameter is
// clamped to 0..1. From (0,0,0) to (10,0,0), the point (13,4,0) has t = 1.3, clamped to 1, so the
// distance is 5 and not 4.
double ToSegment(const KyrMathPoint& point, const KyrMathPoint& start, const KyrMathPoint& end) {
    const KyrMathVector along = end - start;
    const double square = along.SquareNorm();
    // Coinciding ends would make the division below 0/0.
    if (square == 0.0) return Length(point - start);
    const double t = std::clamp((point - start).Dot(along) / square, 0.0, 1.0);
    return Length(point - (start + along * t));
}

// A vector across the normal: the given one with its part along the normal taken off, or any perpendicular
// when that leaves nothing.
KyrMathVector Across(const KyrMathVector& normal, const KyrMathVector& wanted) {
    KyrMathVector n = normal;
    if (!n.Normalize()) n = KyrMathVector(0.0, 0.0, 1.0);
    KyrMathVector across = wanted - n * wanted.Dot(n);
    if (across.SquareNorm() > 0.0) return across;
    // The helper axis must not be parallel to n or the cross product vanishes. When |x| of the
    // unit normal is 0.9 or more, its y is at most about 0.44, so the y axis is far enough from
    // it. The result is not of unit length.
    across = n.Cross(std::fabs(n.GetX()) < 0.9 ? KyrMathVector(1.0, 0.0, 0.0) : KyrMathVector(0.0, 1.0, 0.0));
    return across;
}

// Conics are measured on this many pieces a turn.
constexpr int kPiecesPerTurn = 1440;
}  // namespace

// Types 1 and 5 keep their points as given; the others derive their line or axes from them. A
// circle with centre (0,0,0) and points (3,0,0) and (0,1,0) gets radius 3 from the second point;
// the third only fixes the plane, and the stored points become the centre, (3,0,0) and (0,3,0).
KyrAnn3DGeometry::KyrAnn3DGeometry(int type, std::vector<KyrMathPoint> points)
    : _type(type), _points(std::move(points)) {
    if (_type == 2 && _points.size() >= 2) _line = KyrMathLine(_points[0], _points[1] - _points[0]);
    if (_type == 4 && _points.size() >= 3) {
        const KyrMathPoint centre = _points[0];
        SetConic(centre, _points[1] - centre, _points[2] - centre, true, 0.0, Kyr2PI);
    } else if (_type == 3 && _points.size() >= 2) {
        // A circle: across the plane of its third point, else across z; its radius the distance to its point.
        const KyrMathPoint centre = _points[0];
        const KyrMathVector rim = _points[1] - centre;
        // Stays in force when there is no third point or when it is in line with the centre and
        // the second point, since the cross product is then zero and names no plane.
        KyrMathVector normal(0.0, 0.0, 1.0);
        if (_points.size() >= 3 && rim.Cross(_points[2] - centre).SquareNorm() > 0.0)
            normal = rim.Cross(_points[2] - centre);
        *this = Circle(centre, normal, rim, Length(rim));
    }
}

// Sets the curve centre + u·cos t + v·sin t, for t from start to end. A closed conic ignores the
// limits passed and runs from 0 to a full turn. _points then holds the centre and the ends of the
// two axes, not the ends of the arc, so code that needs an arc's ends must evaluate it at _start
// and _end.
void KyrAnn3DGeometry::SetConic(const KyrMathPoint& centre, const KyrMathVector& u, const KyrMathVector& v, bool closed,
                                double start, double end) {
    _u = u;
    _v = v;
    _closed = closed;
    _start = closed ? 0.0 : start;
    _end = closed ? Kyr2PI : end;
    _points = {centre, centre + u, centre + v};
}

KyrAnn3DGeometry KyrAnn3DGeometry::Circle(const KyrMathPoint& centre, const KyrMathVector& normal,
                                          const KyrMathVector& startDirection, double radius, bool closed, double start,
                                          double end) {
    KyrMathVector n = normal;
    if (!n.Normalize()) n = KyrMathVector(0.0, 0.0, 1.0);
    // The start direction only fixes where t = 0 lies; its part along the normal is dropped and
    // its length does not matter. With v = n × u the parameter turns counterclockwise about the
    // normal.
    KyrMathVector u = Across(n, startDirection);
    u.Normalize();
    KyrMathVector v = n.Cross(u);
    KyrAnn3DGeometry circle;
    circle._type = 3;
    circle.SetConic(centre, u * radius, v * radius, closed, start, end);
    return circle;
}

KyrAnn3DGeometry KyrAnn3DGeometry::Ellipse(const KyrMathPoint& centre, const KyrMathVector& major,
                                           const KyrMathVector& minor, bool closed, double start, double end) {
    KyrAnn3DGeometry ellipse;
    ellipse._type = 4;
    ellipse.SetConic(centre, major, minor, closed, start, end);
    return ellipse;
}

// A closed polyline is stored without repeating its first vertex; the closing side is added where
// the curve is measured.
KyrAnn3DGeometry KyrAnn3DGeometry::Curve(std::vector<KyrMathPoint> vertices, bool closed) {
    KyrAnn3DGeometry curve(5, std::move(vertices));
    curve._closed = closed;
    return curve;
}

// The test is exact: a line that is very short but not zero is not degenerate.
int KyrAnn3DGeometry::IsDegenerateToPoint() const {
    return GetLine() && _line.GetDirection().SquareNorm() == 0.0 ? 1 : 0;
}

HRESULT KyrAnn3DGeometry::GetSupportPlane(KyrMathPlane& plane) const {
    if (!_hasPlane) return E_FAIL;
    plane = _plane;
    return S_OK;
}

// Returns -1 when the shape has no usable points or its type is unknown, so a negative result
// means there is no distance. Other results are zero or more.
double KyrAnn3DGeometry::DistanceToPoint(const KyrMathPoint& point) const {
    switch (_type) {
        case 1:
            if (_points.size() < 1) return -1.0;
            return Length(point - _points[0]);
        case 2:
            if (_points.size() < 2) return -1.0;
            return ToSegment(point, _points[0], _points[1]);
        case 3: {
            if (_points.size() < 3) return -1.0;
            // Across the circle's plane and along it, to the nearest point of the arc.
            const double radius = Length(_u);
            KyrMathVector normal = _u.Cross(_v);
            // Without a radius or a normal there is no plane to split the offset by, so the circle
            // counts as its centre.
            if (radius == 0.0 || !normal.Normalize()) return Length(point - _points[0]);
            const KyrMathVector offset = point - _points[0];
            const double height = offset.Dot(normal);
            const KyrMathVector flat = offset - normal * height;
            const double angle = std::atan2(flat.Dot(_v) / radius, flat.Dot(_u) / radius);
            const double span = _closed ? Kyr2PI : std::clamp(_end - _start, 0.0, Kyr2PI);
            // fmod keeps the sign of its first operand, so a turn is added and the remainder taken
            // again to land in 0 up to a turn. For an arc from 0 to 90 degrees, a point at -90
            // becomes 270, which is beyond the span, and the nearer arc end is measured instead.
            const double turned = std::fmod(std::fmod(angle - _start, Kyr2PI) + Kyr2PI, Kyr2PI);
            // Height and in-plane gap are the legs of a right triangle: radius 5, a point 3 above
            // the plane and 9 from the axis gives hypot(3, 4) = 5. A point on the axis has no
            // angle but is equally far from the whole rim, so it takes this branch whatever the
            // span.
            if (turned <= span || flat.SquareNorm() == 0.0) return std::hypot(height, Length(flat) - radius);
            auto at = [&](double t) { return _points[0] + _u * std::cos(t) + _v * std::sin(t); };
            return std::min(Length(point - at(_start)), Length(point - at(_start + span)));
        }
        case 4: {
            if (_points.size() < 3) return -1.0;
            // The modeler's foot on the elliptic arc.
            const KyrGeoCurve3D curve = AsCurve();
            if (curve.GetKind() == KyrGeoCurve3D::None) return Length(point - _points[0]);
            // Foot also reports the arc length of the foot, which is not used here.
            double along = 0.0;
            return Length(point - curve.Foot(point, along));
        }
        case 5: {
            if (_points.empty()) return -1.0;
            double best = Length(point - _points[0]);
            for (size_t i = 1; i < _points.size(); ++i)
                best = std::min(best, ToSegment(point, _points[i - 1], _points[i]));
            // With two vertices the closing side would be the one segment already measured.
            if (_closed && _points.size() > 2) best = std::min(best, ToSegment(point, _points.back(), _points[0]));
            return best;
        }
        default:
            return -1.0;
    }
}

KyrMathFlatFigure KyrAnn3DGeometry::Flatten(const KyrMathPlane& plane) const {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    switch (_type) {
        case 1: {
            KyrMathFlatFigure figure;
            if (_points.empty()) return figure;
            figure.kind = 1;
            figure.points = {KyrMathProjection::Point(plane, _points[0])};
            return figure;
        }
        case 2:
            if (_points.size() < 2) return {};
            return KyrMathProjection::Segment(plane, _points[0], _points[1], tolerance);
        case 3:
        case 4:
            if (_points.size() < 3) return {};
            return KyrMathProjection::Conic(plane, _points[0], _u, _v, _start, _end, _closed, tolerance);
        case 5:
            return KyrMathProjection::Polyline(plane, _points, _closed);
        default:
            return {};
    }
}

void KyrAnn3DGeometry::RaiseIfMade() const {
    if (_raises)
        KyrError::ThrowSmartPtr(new KyrError("the geometry cannot be evaluated", "GeometryError", "KyrAnnotation"));
}

// The result's type comes from the flattened figure, not from _type, so a shape may project to a
// simpler one. Raises first when the geometry is marked to do so; on E_FAIL the projected geometry
// is left as it was.
HRESULT KyrAnn3DGeometry::ProjectOnPlane(const KyrMathPlane& plane, KyrAnn2DGeometry& projected) const {
    RaiseIfMade();
    const KyrMathFlatFigure figure = Flatten(plane);
    std::vector<KyrMathPoint2D> points;
    switch (figure.kind) {
        case 1:
        case 2:
        case 5:
            points = figure.points;
            break;
        case 3:
            points = {figure.centre, figure.points[1]};
            if (!figure.closed) points.push_back(figure.points[2]);
            break;
        case 4:
            if (!figure.closed) {
                // An elliptic arc keeps its limits.
                projected = KyrAnn2DGeometry(KyrAnnEllipse2D(figure.centre, figure.axis, figure.major, figure.minor,
                                                             figure.start, figure.end - figure.start));
                projected.SetClosed(false);
                return S_OK;
            }
            // A whole ellipse is given by its centre and the ends of both axes; the minor
            // direction is the major one turned by 90 degrees, (x, y) to (-y, x).
            points = {figure.centre, figure.centre + figure.axis * figure.major,
                      figure.centre + KyrMathVector2D(-figure.axis.GetY(), figure.axis.GetX()) * figure.minor};
            break;
        default:
            return E_FAIL;
    }
    projected = KyrAnn2DGeometry(figure.kind, std::move(points));
    // Points and segments are never marked closed.
    projected.SetClosed(figure.closed && figure.kind >= 3);
    return S_OK;
}

namespace {
bool IsFinite(const KyrMathPoint& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY()) && std::isfinite(point.GetZ());
}
}  // namespace

// Each stored point must lie strictly within the tolerance, and the negated comparison also
// rejects a distance that is not a number. A conic is judged by its centre and axes, so an open
// arc is included only if its whole ellipse would be.
int KyrAnn3DGeometry::IsIncluded(const KyrMathPlane& plane, double tolerance) const {
    if (_type < 1 || _type > 5 || _points.empty()) return 0;
    for (const KyrMathPoint& point : _points)
        if (!(std::fabs(plane.DistanceTo(point)) < tolerance)) return 0;
    const KyrMathVector normal = plane.GetNormal();
    // The points alone could hide a tilt: with a unit normal, a centre at -0.9 of the tolerance
    // and an axis end at +0.9 both pass, yet the axis climbs 1.8 of it and fails here.
    if (_type == 3 || _type == 4)
        for (const KyrMathVector& axis : {_u, _v})
            if (!(std::fabs(axis.Dot(normal)) < tolerance)) return 0;
    return 1;
}

// Shapes with too few points or a zero axis give a curve of no kind, which callers must test for
// before using it. The end limit is passed as a sweep from the start.
KyrGeoCurve3D KyrAnn3DGeometry::AsCurve() const {
    switch (_type) {
        case 1:
            return _points.empty() ? KyrGeoCurve3D() : KyrGeoCurve3D::MakePoint(_points[0]);
        case 2:
            return _points.size() < 2 ? KyrGeoCurve3D() : KyrGeoCurve3D::MakeLine(_points[0], _points[1]);
        case 3:
        case 4:
            if (_points.size() < 3 || _u.SquareNorm() == 0.0 || _v.SquareNorm() == 0.0) return KyrGeoCurve3D();
            return KyrGeoCurve3D::MakeConic(_type == 3 ? KyrGeoCurve3D::Circle : KyrGeoCurve3D::Ellipse, _points[0], _u,
                                            _v, _start, _end - _start, _closed);
        case 5:
            return _points.size() < 2 ? KyrGeoCurve3D() : KyrGeoCurve3D::MakePolyline(_points, _closed);
        default:
            return KyrGeoCurve3D();
    }
}

// Leaves _type alone, so the curve must be of the same kind as this geometry, as it is when
// Relimit cuts the one made by AsCurve.
void KyrAnn3DGeometry::TakeCurve(const KyrGeoCurve3D& curve) {
    switch (curve.GetKind()) {
        case KyrGeoCurve3D::Line:
            _points = curve.GetVertices();
            _line = KyrMathLine(_points[0], _points[1] - _points[0]);
            break;
        case KyrGeoCurve3D::Circle:
        case KyrGeoCurve3D::Ellipse:
            SetConic(curve.GetCenter(), curve.GetFirstAxis(), curve.GetSecondAxis(), curve.IsWhole(),
                     curve.GetStartAngle(), curve.GetStartAngle() + curve.GetSweep());
            break;
        case KyrGeoCurve3D::Polyline: {
            std::vector<KyrMathPoint> vertices = curve.GetVertices();
            // A whole polyline comes back with its first vertex repeated at the end, while _points
            // holds it once; kept, it would add a side of no length.
            if (curve.IsWhole() && vertices.size() > 1) vertices.pop_back();
            _points = std::move(vertices);
            _closed = curve.IsWhole();
            break;
        }
        default:
            break;
    }
}

// Both points must lie within tolerance 0 of the support, and their feet must be more than
// tolerance 1 apart. All checks come before the first write, so E_FAIL leaves the geometry
// unchanged. A nonzero flag keeps the curve's own direction; with zero the new curve runs from the
// first point to the second.
HRESULT KyrAnn3DGeometry::Relimit(const KyrMathPoint& first, const KyrMathPoint& second, int flag) {
    if (!IsFinite(first) || !IsFinite(second)) return E_FAIL;
    const double far = KyrDibTolerances::GetTolerance(0), t1 = KyrDibTolerances::GetTolerance(1);
    if (_type == 2) {
        // A line: the feet on its infinite support, as arc lengths from its start.
        if (_points.size() < 2) return E_FAIL;
        const KyrMathPoint start = _points[0];
        KyrMathVector along = _points[1] - start;
        if (!along.Normalize()) return E_FAIL;
        // The direction is of unit length, so s is a true length. It is not limited to the old
        // ends: on a line from x = 0 to 10, points at 12 and 3 give 3 to 12 with the flag and 12
        // to 3 without it.
        auto foot = [&](const KyrMathPoint& point, double& s) {
            s = (point - start).Dot(along);
            return std::isfinite(s) && Length(point - (start + along * s)) <= far;
        };
        double s1 = 0.0, s2 = 0.0;
        if (!foot(first, s1) || !foot(second, s2)) return E_FAIL;
        if (std::fabs(s1 - s2) <= t1) return E_FAIL;
        if (flag && s1 > s2) std::swap(s1, s2);
        _points = {start + along * s1, start + along * s2};
        _line = KyrMathLine(_points[0], _points[1] - _points[0]);
        return S_OK;
    }
    if (_type < 3 || _type > 5) return E_FAIL;
    KyrGeoCurve3D curve = AsCurve();
    if (curve.GetKind() == KyrGeoCurve3D::None) return E_FAIL;
    // A distance that is not a number fails the bound too.
    if (!(curve.SupportDistanceTo(first) <= far) || !(curve.SupportDistanceTo(second) <= far)) return E_FAIL;
    double s1 = 0.0, s2 = 0.0;
    const KyrMathPoint foot1 = curve.Foot(first, s1), foot2 = curve.Foot(second, s2);
    if (curve.IsWhole()) {
        // Where a closed curve closes, its start and end meet: a foot there is cut open at the end nearer the
        // other foot.
        const double length = curve.GetLength();
        const KyrMathPoint closing = curve.PointAt(0.0);
        const bool atClosing1 = foot1.DistanceTo(closing) <= t1, atClosing2 = foot2.DistanceTo(closing) <= t1;
        // With both feet where the curve closes, nothing tells which stretch is wanted.
        if (atClosing1 && atClosing2) return E_FAIL;
        // On a length of 100 with the other foot at 80, the way on to the end is 20 and the foot
        // becomes 100, leaving 80 to 100. With the other foot at 30 it becomes 0, leaving 0 to 30;
        // a tie at 50 also takes 0.
        if (atClosing1) s1 = length - s2 < s2 ? length : 0.0;
        if (atClosing2) s2 = length - s1 < s1 ? length : 0.0;
        // The curve must be open before it is cut, so that 0 and its full length count as two
        // different ends.
        if (atClosing1 || atClosing2) curve = curve.Opened();
    }
    if (std::fabs(s1 - s2) <= t1) return E_FAIL;
    TakeCurve(flag ? curve.Between(std::fmin(s1, s2), std::fmax(s1, s2)) : curve.Between(s1, s2));
    return S_OK;
}

// _start and _end are kept because they are parameters on the axes, which move with the shape. The
// stored line is a copy of what the points say, so it is rebuilt from the moved ones.
KyrAnn3DGeometry KyrAnn3DGeometry::Transformed(const KyrMathTransformation& transformation) const {
    KyrAnn3DGeometry moved = *this;
    for (KyrMathPoint& point : moved._points) point = transformation * point;
    moved._u = transformation * _u;
    moved._v = transformation * _v;
    if (_hasPlane)
        moved._plane = KyrMathPlane(transformation * _plane.GetOrigin(),
                                    transformation * KyrMathVector(_plane.GetFirstDirection()),
                                    transformation * KyrMathVector(_plane.GetSecondDirection()));
    if (moved.GetLine()) moved._line = KyrMathLine(moved._points[0], moved._points[1] - moved._points[0]);
    return moved;
}

namespace {
// The geometry as a polyline: a conic on kPiecesPerTurn pieces a turn, a closed curve back to its start.
std::vector<KyrMathPoint> Polyline(const KyrAnn3DGeometry& geometry) {
    const std::vector<KyrMathPoint>& points = geometry.GetPoints();
    switch (geometry.GetGeometryType()) {
        case 2:
            return points.size() >= 2 ? std::vector<KyrMathPoint>{points[0], points[1]} : std::vector<KyrMathPoint>{};
        case 3:
        case 4: {
            if (points.size() < 3) return {};
            const double span = geometry.IsClosed() ? Kyr2PI : std::clamp(geometry.GetEnd() - geometry.GetStart(), 0.0, Kyr2PI);
            // A quarter turn takes 360 pieces, a quarter of a degree each. At least one piece is
            // kept, so an arc without span still yields two points, equal ones.
            const int pieces = std::max(1, static_cast<int>(std::ceil(kPiecesPerTurn * span / Kyr2PI)));
            std::vector<KyrMathPoint> polyline;
            for (int i = 0; i <= pieces; ++i) {
                const double t = geometry.GetStart() + span * i / pieces;
                polyline.push_back(points[0] + geometry.GetFirstAxis() * std::cos(t) +
                                   geometry.GetSecondAxis() * std::sin(t));
            }
            return polyline;
        }
        case 5: {
            std::vector<KyrMathPoint> polyline = points;
            if (geometry.IsClosed() && polyline.size() > 2) polyline.push_back(polyline[0]);
            return polyline;
        }
        default:
            return points.empty() ? std::vector<KyrMathPoint>{} : std::vector<KyrMathPoint>{points[0]};
    }
}
}  // namespace

// Position is 1 when the foot lies in the first half of the curve's length and 2 in the second.
// The polyline serves only to place the foot; the distance returned is that of the other overload.
// When that is negative, position is not written.
double KyrAnn3DGeometry::DistanceToPoint(const KyrMathPoint& point, int& position) const {
    const double distance = DistanceToPoint(point);
    if (distance < 0.0) return distance;
    const std::vector<KyrMathPoint> polyline = Polyline(*this);
    // The arc length of the foot along the polyline, against the whole length.
    double along = 0.0, total = 0.0, best = -1.0, footAt = 0.0;
    for (size_t i = 1; i < polyline.size(); ++i) {
        const KyrMathVector piece = polyline[i] - polyline[i - 1];
        const double length = Length(piece);
        const double t = length > 0.0 ? std::clamp((point - polyline[i - 1]).Dot(piece) / (length * length), 0.0, 1.0) : 0.0;
        const double away = Length(point - (polyline[i - 1] + piece * t));
        // The strict comparison keeps the first of equally near pieces, so a foot where a closed
        // curve meets itself counts as its start.
        if (best < 0.0 || away < best) {
            best = away;
            footAt = along + t * length;
        }
        along += length;
    }
    total = along;
    // On a line of length 10 a foot at 6 gives 2, and one at exactly 5 gives 1. A single point has
    // no length and gives 1.
    position = total > 0.0 && footAt > 0.5 * total ? 2 : 1;
    return distance;
}

HRESULT KyrAnn3DGeometry::GetLength(double& length) const {
    if (_type < 1 || _type > 5) return E_FAIL;
    if (_type == 3 || _type == 4) {
        // A conic by the modeler's arc length (exact for a circle).
        const KyrGeoCurve3D curve = AsCurve();
        if (curve.GetKind() != KyrGeoCurve3D::None) {
            length = curve.GetLength();
            return S_OK;
        }
    }
    // Points, lines and polylines are summed here, a point giving 0. A conic with a zero axis also
    // ends up here, since it has no curve to ask.
    const std::vector<KyrMathPoint> polyline = Polyline(*this);
    double total = 0.0;
    for (size_t i = 1; i < polyline.size(); ++i) total += Length(polyline[i] - polyline[i - 1]);
    length = total;
    return S_OK;
}

// An arc yields its full circle: the limits are not passed on. Returns null for other types, and
// the caller owns the result. The normal is u × v, so it keeps the sense in which the parameter
// turns.
std::unique_ptr<KyrAnnCircle3D> KyrAnn3DGeometry::AsCircle(int) const {
    if (_type != 3 || _points.size() < 3) return nullptr;
    KyrMathVector normal = _u.Cross(_v);
    normal.Normalize();
    return std::make_unique<KyrAnnCircle3D>(_points[0], normal, Length(_u));
}

// The radius must exceed the tolerance; one equal to it is not valid.
int KyrAnnCircle3D::IsValid() const {
    return _radius > KyrDibTolerances::GetTolerance(1) ? 1 : 0;
}
