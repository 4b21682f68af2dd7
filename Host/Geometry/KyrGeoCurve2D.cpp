/*
 * Builds plane curves of several kinds and measures them, with a position on a curve given as arc
 * length from its start. The Make functions set the kind and the fields it uses: points for a
 * point, line or polyline; centre, half-axes, start angle and sweep for a conic. The other methods
 * switch on that kind and lean on one another, Foot serving DistanceTo and PointAt serving
 * TangentAt and Between. Circles have closed formulas, ellipses are solved numerically, and
 * polylines go to KyrGeoPolyline.
 */
#include "KyrGeoCurve2D.h"

#include <algorithm>
#include <cmath>

#include "KyrGeoPolyline.h"

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
// Steps of the numeric arc length and foot search on an ellipse.
constexpr int kEllipseSteps = 720;

// The angle of a vector brought into [from, from + 2 pi).
double AngleFrom(const KyrMathVector2D& v, double from) {
    // The result is the offset past from, between 0 and 2 pi, not the angle itself. For the vector
    // (0, -1) and from 0, atan2 gives -pi/2; fmod keeps the sign, so a turn is added to reach 3
    // pi/2.
    double angle = std::atan2(v.GetY(), v.GetX()) - from;
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0.0) angle += kTwoPi;
    return angle;
}
}  // namespace

KyrGeoCurve2D KyrGeoCurve2D::MakePoint(const KyrMathPoint2D& point) {
    KyrGeoCurve2D curve;
    curve._kind = Point;
    curve._points = {point};
    return curve;
}

KyrGeoCurve2D KyrGeoCurve2D::MakeLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    KyrGeoCurve2D curve;
    curve._kind = Line;
    curve._points = {start, end};
    return curve;
}

KyrGeoCurve2D KyrGeoCurve2D::MakeCircle(const KyrMathPoint2D& center, double radius, double start, double sweep) {
    KyrGeoCurve2D curve;
    curve._kind = Circle;
    curve._center = center;
    curve._a = curve._b = std::fabs(radius);
    curve._start = start;
    // Conics run counter-clockwise only, so a negative sweep becomes 0 and one above a turn
    // becomes exactly one turn, the value IsWhole tests for.
    curve._sweep = std::clamp(sweep, 0.0, kTwoPi);
    return curve;
}

KyrGeoCurve2D KyrGeoCurve2D::MakeEllipse(const KyrMathPoint2D& center, const KyrMathVector2D& axis, double a, double b,
                                         double start, double sweep) {
    KyrGeoCurve2D curve;
    curve._kind = Ellipse;
    curve._center = center;
    curve._axis = axis;
    // A zero axis has no direction to normalise; the x axis stands in for it.
    if (curve._axis.Normalize() == 0) curve._axis = KyrMathVector2D(1.0, 0.0);
    curve._a = std::fabs(a);
    curve._b = std::fabs(b);
    curve._start = start;
    curve._sweep = std::clamp(sweep, 0.0, kTwoPi);
    return curve;
}

KyrGeoCurve2D KyrGeoCurve2D::MakePolyline(std::vector<KyrMathPoint2D> points, bool closed) {
    KyrGeoCurve2D curve;
    if (points.empty()) return curve;
    curve._kind = Polyline;
    // Repeating the first point makes the closing side an ordinary segment: four corners become
    // five points and four sides. Pass the points without that repeat, or a side of zero length is
    // added.
    if (closed && points.size() > 1) points.push_back(points.front());
    curve._points = std::move(points);
    curve._closed = closed;
    return curve;
}

bool KyrGeoCurve2D::IsWhole() const {
    if (_kind == Circle || _kind == Ellipse) return _sweep >= kTwoPi;
    return _kind == Polyline && _closed;
}

// The angle is the ellipse's parameter, not the direction seen from the centre: with half-axes 4
// and 2, pi/4 gives (2.83, 1.41), which lies at about 27 degrees.
KyrMathPoint2D KyrGeoCurve2D::EllipsePoint(double angle) const {
    const KyrMathVector2D across(-_axis.GetY(), _axis.GetX());
    return _center + _axis * (_a * std::cos(angle)) + across * (_b * std::sin(angle));
}

double KyrGeoCurve2D::EllipseArc(double from, double to) const {
    // Simpson's rule on the speed sqrt(a^2 sin^2 t + b^2 cos^2 t).
    const int steps = std::max(2, int(kEllipseSteps * std::fabs(to - from) / kTwoPi) * 2 + 2);
    const double h = (to - from) / steps;
    // Simpson's rule needs an even number of steps, which doubling and adding 2 ensures: a quarter
    // turn takes about 362, an empty range 2. The step h is signed, so a range run backwards gives
    // a negative length.
    auto speed = [this](double t) { return std::hypot(_a * std::sin(t), _b * std::cos(t)); };
    double sum = speed(from) + speed(to);
    for (int i = 1; i < steps; ++i) sum += speed(from + i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

// Inverts EllipseArc by bisection, which works because arc length grows with the angle. Each of
// the 60 halvings integrates again, so a call is costly. The result includes _start and can go
// straight to EllipsePoint.
double KyrGeoCurve2D::EllipseAngleAt(double length) const {
    double low = 0.0, high = _sweep;
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        if (EllipseArc(_start, _start + middle) < length)
            low = middle;
        else
            high = middle;
    }
    return _start + 0.5 * (low + high);
}

double KyrGeoCurve2D::GetLength() const {
    switch (_kind) {
        case Line:
            return _points[0].DistanceTo(_points[1]);
        case Circle:
            return _a * _sweep;
        case Ellipse:
            return EllipseArc(_start, _start + _sweep);
        case Polyline:
            return KyrGeoPolyline::Length(_points);
        default:
            return 0.0;
    }
}

KyrMathPoint2D KyrGeoCurve2D::PointAt(double length) const {
    const double total = GetLength();
    // Lengths before the start or past the end give the end points.
    length = std::clamp(length, 0.0, total);
    switch (_kind) {
        case Point:
            return _points[0];
        case Line:
            // A line of zero length would divide by zero here; its start is returned instead.
            return total == 0.0 ? _points[0] : _points[0] + (_points[1] - _points[0]) * (length / total);
        case Circle: {
            const double angle = _start + (_a == 0.0 ? 0.0 : length / _a);
            return _center + KyrMathVector2D(std::cos(angle), std::sin(angle)) * _a;
        }
        case Ellipse:
            return EllipsePoint(EllipseAngleAt(length));
        case Polyline:
            return KyrGeoPolyline::PointAt(_points, length);
        default:
            return KyrMathPoint2D();
    }
}

KyrMathPoint2D KyrGeoCurve2D::Foot(const KyrMathPoint2D& point, double& length) const {
    length = 0.0;
    switch (_kind) {
        case Point:
            return _points[0];
        case Line: {
            double t = 0.0;
            const KyrMathPoint2D foot = KyrGeoPolyline::SegmentFoot(point, _points[0], _points[1], t);
            length = t * GetLength();
            return foot;
        }
        case Circle: {
            const KyrMathVector2D radial = point - _center;
            // At the centre all points of the circle are equally near, so the arc's start is
            // taken.
            double angle = radial.SquareNorm() == 0.0 ? 0.0 : AngleFrom(radial, _start);
            if (angle > _sweep) {
                // Beyond the arc: the nearer of its ends.
                const double toEnd = angle - _sweep, toStart = kTwoPi - angle;
                // For an arc from 0 to 90 degrees, a point at 300 degrees is 210 past the end but
                // 60 short of the start, so the start wins. A tie goes to the end.
                angle = toEnd <= toStart ? _sweep : 0.0;
            }
            length = _a * angle;
            return _center + KyrMathVector2D(std::cos(_start + angle), std::sin(_start + angle)) * _a;
        }
        case Ellipse: {
            // Coarse search over the arc, then golden-section refinement round the best sample.
            auto distance = [&](double t) { return point.SquareDistanceTo(EllipsePoint(_start + t)); };
            const double step = _sweep / kEllipseSteps;
            double best = 0.0, bestDistance = distance(0.0);
            for (int i = 1; i <= kEllipseSteps; ++i) {
                const double d = distance(i * step);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i * step;
                }
            }
            // The bracket reaches one sample to each side of the best one but stays within the
            // arc, so the foot can't leave it.
            double low = std::max(0.0, best - step), high = std::min(_sweep, best + step);
            const double t = KyrGeoPolyline::GoldenMinimum(distance, low, high, 80);
            length = EllipseArc(_start, _start + t);
            return EllipsePoint(_start + t);
        }
        case Polyline:
            return KyrGeoPolyline::Foot(_points, point, length);
        default:
            // With no curve to project on, the point is its own foot, and DistanceTo then gives 0.
            return point;
    }
}

double KyrGeoCurve2D::DistanceTo(const KyrMathPoint2D& point) const {
    double length = 0.0;
    return point.DistanceTo(Foot(point, length));
}

// Measures to the unbounded carrier, not the piece: for a line from (0, 0) to (10, 0), the point
// (15, 3) is at distance 3 although it lies past the end.
double KyrGeoCurve2D::SupportDistanceTo(const KyrMathPoint2D& point) const {
    switch (_kind) {
        case Line: {
            KyrMathVector2D d = _points[1] - _points[0];
            if (d.Normalize() == 0) return point.DistanceTo(_points[0]);
            // The cross product is the perpendicular distance only because d has unit length.
            return std::fabs(d.Cross(point - _points[0]));
        }
        case Circle:
            return std::fabs(point.DistanceTo(_center) - _a);
        case Ellipse: {
            KyrGeoCurve2D whole = *this;
            // Widening a copy to a full turn lets DistanceTo search the whole ellipse and leaves
            // this arc unchanged.
            whole._sweep = kTwoPi;
            return whole.DistanceTo(point);
        }
        default:
            return DistanceTo(point);
    }
}

KyrMathVector2D KyrGeoCurve2D::TangentAt(double length) const {
    const double total = GetLength();
    const double h = std::max(total * 1.0e-7, 1.0e-9);
    KyrMathVector2D tangent;
    if (_kind == Line) {
        tangent = _points[1] - _points[0];
    } else if (_kind == Circle) {
        const double angle = _start + (_a == 0.0 ? 0.0 : std::clamp(length, 0.0, total) / _a);
        tangent = KyrMathVector2D(-std::sin(angle), std::cos(angle));
    } else if (_kind == Ellipse || _kind == Polyline) {
        // The direction is that of a tiny chord round the position, one-sided at the ends. At a
        // polyline corner it falls between the directions of the two sides.
        const double low = std::max(0.0, length - h), high = std::min(total, length + h);
        tangent = PointAt(high) - PointAt(low);
    }
    tangent.Normalize();
    return tangent;
}

KyrGeoCurve2D KyrGeoCurve2D::Between(double first, double second) const {
    switch (_kind) {
        case Line:
            // The ends are taken in the order given, so first beyond second yields a reversed
            // line.
            return MakeLine(PointAt(first), PointAt(second));
        case Circle:
        case Ellipse: {
            // A conic runs counter-clockwise only: an arc's reversed part keeps the arc's sense, a whole conic's
            // runs on past its start.
            double from = first, to = second;
            const bool whole = IsWhole();
            if (from > to && !whole) std::swap(from, to);
            const double startAngle = _kind == Circle ? _start + (_a == 0.0 ? 0.0 : from / _a) : EllipseAngleAt(from);
            const double endAngle = _kind == Circle ? _start + (_a == 0.0 ? 0.0 : to / _a) : EllipseAngleAt(to);
            double sweep = endAngle - startAngle;
            // On a whole circle of radius 1, the part from 3 pi/2 to pi/2 has a difference of -pi;
            // adding a turn gives a sweep of pi that passes through the start.
            if (sweep < 0.0) sweep += kTwoPi;
            // Copying keeps the centre, axis and half-axes; only the start and sweep change.
            KyrGeoCurve2D part = *this;
            part._start = std::fmod(startAngle, kTwoPi);
            part._sweep = sweep;
            return part;
        }
        case Polyline:
            return MakePolyline(KyrGeoPolyline::Between(_points, first, second), false);
        default:
            return *this;
    }
}

void KyrGeoCurve2D::Extremes(const KyrMathVector2D& direction, KyrMathPoint2D& least, KyrMathPoint2D& greatest) const {
    KyrMathVector2D u = direction;
    u.Normalize();
    std::vector<KyrMathPoint2D> candidates;
    switch (_kind) {
        case Point:
        case Line:
        case Polyline:
            candidates = _points;
            break;
        case Circle:
        case Ellipse: {
            // The support points of the whole conic along -u and u, when the arc holds them, and the arc's ends.
            const KyrMathVector2D across(-_axis.GetY(), _axis.GetX());
            // This parameter angle gives the farthest point along u, and the opposite one the
            // least. With half-axes 4 and 2, the axis along x and u along (1, 1), atan2(2, 4)
            // gives 0.464, the point (3.58, 0.89).
            const double phase = std::atan2(_b * u.Dot(across), _a * u.Dot(_axis));
            for (double angle : {phase, phase + kTwoPi / 2.0}) {
                // The vector only serves to bring the parameter angle into a turn counted from
                // _start, so that it compares with _sweep.
                const double relative = AngleFrom(KyrMathVector2D(std::cos(angle), std::sin(angle)), _start);
                if (relative <= _sweep || IsWhole()) candidates.push_back(EllipsePoint(angle));
            }
            // The ends are added in any case, so an arc holding neither support point still has
            // candidates for front() below.
            candidates.push_back(GetStart());
            candidates.push_back(GetEnd());
            break;
        }
        default:
            // Both outputs stay untouched for other kinds.
            return;
    }
    least = greatest = candidates.front();
    for (const KyrMathPoint2D& point : candidates) {
        // Strict comparisons keep the earlier candidate on a tie.
        if ((point - least).Dot(u) < 0.0) least = point;
        if ((point - greatest).Dot(u) > 0.0) greatest = point;
    }
}
