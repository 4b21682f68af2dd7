#include "KyrGeoCurve3D.h"

#include <algorithm>
#include <cmath>

#include "KyrGeoPolyline.h"

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
// Steps of the numeric arc length and foot search on an ellipse, per turn.
constexpr int kEllipseSteps = 720;

// An angle brought into [0, 2 pi).
double Turn(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0 ? angle + kTwoPi : angle;
}
}  // namespace

KyrGeoCurve3D KyrGeoCurve3D::MakePoint(const KyrMathPoint& point) {
    KyrGeoCurve3D curve;
    curve._kind = Point;
    curve._points = {point};
    return curve;
}

KyrGeoCurve3D KyrGeoCurve3D::MakeLine(const KyrMathPoint& start, const KyrMathPoint& end) {
    KyrGeoCurve3D curve;
    curve._kind = Line;
    curve._points = {start, end};
    return curve;
}

KyrGeoCurve3D KyrGeoCurve3D::MakeConic(Kind kind, const KyrMathPoint& centre, const KyrMathVector& u,
                                       const KyrMathVector& v, double start, double sweep, bool closed) {
    KyrGeoCurve3D curve;
    curve._kind = kind == Circle ? Circle : Ellipse;
    curve._centre = centre;
    curve._u = u;
    curve._v = v;
    curve._closed = closed;
    curve._start = closed ? 0.0 : start;
    curve._sweep = closed ? kTwoPi : std::clamp(sweep, 0.0, kTwoPi);
    return curve;
}

KyrGeoCurve3D KyrGeoCurve3D::MakePolyline(std::vector<KyrMathPoint> vertices, bool closed) {
    KyrGeoCurve3D curve;
    if (vertices.empty()) return curve;
    curve._kind = Polyline;
    if (closed && vertices.size() > 1) vertices.push_back(vertices.front());
    curve._points = std::move(vertices);
    curve._closed = closed && curve._points.size() > 2;
    return curve;
}

KyrGeoCurve3D KyrGeoCurve3D::Opened() const {
    KyrGeoCurve3D open = *this;
    open._closed = false;
    return open;
}

bool KyrGeoCurve3D::IsRound() const {
    const double r = _u.Norm();
    return r > 0.0 && std::fabs(_v.Norm() - r) <= 1e-12 * r && std::fabs(_u.Dot(_v)) <= 1e-12 * r * r;
}

KyrMathPoint KyrGeoCurve3D::ConicPoint(double angle) const {
    return _centre + _u * std::cos(angle) + _v * std::sin(angle);
}

double KyrGeoCurve3D::ConicSpeed(double angle) const {
    return (_v * std::cos(angle) - _u * std::sin(angle)).Norm();
}

double KyrGeoCurve3D::ConicArc(double from, double to) const {
    if (IsRound()) return _u.Norm() * (to - from);
    // Simpson's rule on the speed |v cos t - u sin t|.
    const int steps = std::max(2, int(kEllipseSteps * std::fabs(to - from) / kTwoPi) * 2 + 2);
    const double h = (to - from) / steps;
    double sum = ConicSpeed(from) + ConicSpeed(to);
    for (int i = 1; i < steps; ++i) sum += ConicSpeed(from + i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

double KyrGeoCurve3D::ConicAngleAt(double length) const {
    if (IsRound()) return _start + length / _u.Norm();
    double low = 0.0, high = _sweep;
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        if (ConicArc(_start, _start + middle) < length)
            low = middle;
        else
            high = middle;
    }
    return _start + 0.5 * (low + high);
}

double KyrGeoCurve3D::GetLength() const {
    switch (_kind) {
        case Line:
            return _points[0].DistanceTo(_points[1]);
        case Circle:
        case Ellipse:
            return ConicArc(_start, _start + _sweep);
        case Polyline:
            return KyrGeoPolyline::Length(_points);
        default:
            return 0.0;
    }
}

KyrMathPoint KyrGeoCurve3D::PointAt(double length) const {
    const double total = GetLength();
    length = std::clamp(length, 0.0, total);
    switch (_kind) {
        case Point:
            return _points[0];
        case Line:
            return total == 0.0 ? _points[0] : _points[0] + (_points[1] - _points[0]) * (length / total);
        case Circle:
        case Ellipse:
            return ConicPoint(ConicAngleAt(length));
        case Polyline:
            return KyrGeoPolyline::PointAt(_points, length);
        default:
            return KyrMathPoint();
    }
}

KyrMathPoint KyrGeoCurve3D::Foot(const KyrMathPoint& point, double& length) const {
    length = 0.0;
    switch (_kind) {
        case Point:
            return _points[0];
        case Line: {
            double t = 0.0;
            const KyrMathPoint foot = KyrGeoPolyline::SegmentFoot(point, _points[0], _points[1], t);
            length = t * GetLength();
            return foot;
        }
        case Circle:
        case Ellipse: {
            if (IsRound()) {
                // Along the circle's plane, the angle of the point about the centre.
                const double square = _u.SquareNorm();
                const KyrMathVector offset = point - _centre;
                const double x = offset.Dot(_u) / square, y = offset.Dot(_v) / square;
                double angle = x == 0.0 && y == 0.0 ? 0.0 : Turn(std::atan2(y, x) - _start);
                if (angle > _sweep) {
                    // Beyond the arc: the nearer of its ends.
                    const double toEnd = angle - _sweep, toStart = kTwoPi - angle;
                    angle = toEnd <= toStart ? _sweep : 0.0;
                }
                length = _u.Norm() * angle;
                return ConicPoint(_start + angle);
            }
            // Coarse search over the arc, then golden-section refinement round the best sample.
            auto distance = [&](double t) { return (point - ConicPoint(_start + t)).SquareNorm(); };
            const int samples = std::max(2, int(std::ceil(kEllipseSteps * _sweep / kTwoPi)));
            const double step = _sweep / samples;
            double best = 0.0, bestDistance = distance(0.0);
            for (int i = 1; i <= samples; ++i) {
                const double d = distance(i * step);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i * step;
                }
            }
            double low = std::max(0.0, best - step), high = std::min(_sweep, best + step);
            double t = KyrGeoPolyline::GoldenMinimum(distance, low, high, 100);
            // The ends themselves when they are as near (the refinement stops short of them).
            if (distance(0.0) <= distance(t)) t = 0.0;
            if (distance(_sweep) < distance(t)) t = _sweep;
            length = ConicArc(_start, _start + t);
            return ConicPoint(_start + t);
        }
        case Polyline:
            return KyrGeoPolyline::Foot(_points, point, length);
        default:
            return point;
    }
}

double KyrGeoCurve3D::SupportDistanceTo(const KyrMathPoint& point) const {
    switch (_kind) {
        case Line: {
            KyrMathVector d = _points[1] - _points[0];
            if (!d.Normalize()) return point.DistanceTo(_points[0]);
            return d.Cross(point - _points[0]).Norm();
        }
        case Circle:
        case Ellipse: {
            const KyrGeoCurve3D whole = MakeConic(_kind, _centre, _u, _v, 0.0, kTwoPi, true);
            double length = 0.0;
            return point.DistanceTo(whole.Foot(point, length));
        }
        default: {
            double length = 0.0;
            return point.DistanceTo(Foot(point, length));
        }
    }
}

KyrGeoCurve3D KyrGeoCurve3D::Between(double first, double second) const {
    const double total = GetLength();
    switch (_kind) {
        case Line:
            return MakeLine(PointAt(first), PointAt(second));
        case Circle:
        case Ellipse: {
            // A conic runs in its sense only: an arc's reversed part keeps the arc's sense, a whole conic's runs
            // on past its start.
            double from = first, to = second;
            if (from > to && !_closed) std::swap(from, to);
            const double startAngle = ConicAngleAt(std::clamp(from, 0.0, total));
            const double endAngle = ConicAngleAt(std::clamp(to, 0.0, total));
            double sweep = endAngle - startAngle;
            if (sweep < 0.0) sweep += kTwoPi;
            return MakeConic(_kind, _centre, _u, _v, Turn(startAngle), sweep, false);
        }
        case Polyline:
            return MakePolyline(KyrGeoPolyline::Between(_points, first, second), false);
        default:
            return *this;
    }
}
